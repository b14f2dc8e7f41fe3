#pragma once
#include <optional>

#include "cars/vehicles/vehicle.h"

/// A wheel that feels for the ground with a ray. In the air, or without tyre and suspension data, it gives no force.
class VehicleWheel : public engine::Component {
public:
    static void Describe(engine::Type<VehicleWheel>& type);

    void Setup(Vehicle& owner) { vehicle = owner; }
    engine::Vec3 GetAllForceSum(bool motor) const;

private:
    struct VehicleWheelData {
        bool grounded = false;
        float springDistanceFromGround = 0;
    };

    void OnPhysicsStep() override;
    void OnFrame() override;

    const engine::SceneObject& Center() const { return wheelCenterTransform ? *wheelCenterTransform : Object(); }

    engine::Asset<VehicleWheelTireData> tireData;
    engine::Asset<VehicleWheelSuspensionData> suspensionData;
    engine::Ref<engine::SceneObject> wheelVisual;           ///< Optional. Rolls about its z, which points left.
    engine::Ref<engine::SceneObject> wheelCenterTransform;  ///< The wheel's place and axes, if not its own.

    engine::LayerMask groundLayers = ~engine::LayerMask::Named({"Car"});
    engine::Ref<Vehicle> vehicle;
    VehicleWheelData values;
};

struct VehicleWheelAxle {
    static void Describe(engine::Type<VehicleWheelAxle>& type);

    void Setup(Vehicle& vehicle) const;
    engine::Vec3 GetLeftWheelForces() const { return leftWheel->GetAllForceSum(motor); }
    engine::Vec3 GetRightWheelForces() const { return rightWheel->GetAllForceSum(motor); }
    /// One frame's part of turning the wheels toward `amount`, from -1 (left) to 1, if the axle steers.
    void Steer(float amount, float degreesPerSecond) const;

    engine::Ref<VehicleWheel> leftWheel;
    engine::Ref<VehicleWheel> rightWheel;
    std::optional<float> maxSteeringAngle;  ///< Degrees. Without it the axle does not steer.
    float rotateSpeed = 40;                 ///< Degrees a second. Only the crane heeds this and `invertRotation`.
    bool motor = false;
    bool invertRotation = false;
};
