/*
 * Declares the wheel, which keeps its last ground contact between physics steps, and the axle,
 * which pairs two wheels and decides whether they steer and drive. A car asks the axle for forces,
 * and the axle passes its motor flag on to each wheel.
 */
#pragma once
#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

class Car;
struct CarSuspensionData;
struct CarTireData;

/// A wheel that feels for the ground with a ray. In the air it gives no force.
class CarWheel : public engine::Component {
public:
    static void Describe(engine::Type<CarWheel>& type);

    engine::Vec3 GetAllForceSum(const Car& car, bool motor) const;
    engine::Vec3 GetSpringForce(const Car& car) const;
    engine::Vec3 GetSteeringForce(const Car& car) const;
    engine::Vec3 GetAccelerationForce(const Car& car) const;
    // Starts at the wheel's own position; empty when nothing lies within the rest distance.
    std::optional<engine::RaycastHit> CastRay(engine::Vec3 direction) const;

private:
    struct WheelValues {
        bool grounded = false;
        // Has meaning only while grounded; a miss stores 0, which would otherwise read as a fully
        // compressed spring.
        float springDistanceFromGround = 0;
    };

    void OnPhysicsStep() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> wheelVisual;
    engine::Vec3 localWheelOffset;  ///< Of the visual, with the spring fully compressed.
    engine::Asset<CarSuspensionData> suspensionData;
    engine::Asset<CarTireData> tireData;

    // Leaves out the car layer, so the ray does not take a car's body for ground.
    engine::LayerMask groundLayers = ~engine::LayerMask::Named({"Car"});
    WheelValues values;
};

struct CarAxle {
    static void Describe(engine::Type<CarAxle>& type);

    engine::Vec3 GetLeftWheelForces(const Car& car) const { return leftWheel->GetAllForceSum(car, motor); }
    engine::Vec3 GetRightWheelForces(const Car& car) const { return rightWheel->GetAllForceSum(car, motor); }

    // Both wheels must be set, since the axle's forces and its steering use them without a check.
    engine::Ref<CarWheel> leftWheel;
    engine::Ref<CarWheel> rightWheel;
    bool steering = false;
    float maxSteeringAngle = 0;  ///< Degrees.
    bool motor = false;
};
