#pragma once
#include <vector>

#include "cars/driving/car_wheel.h"
#include "cars/model/car.h"

namespace engine {
class RigidBody;
}

/// Moves a car: by the forces of its wheels or, in kinematic mode, by putting it on its follow point. It never brakes
/// for anyone, but shoves the player out of its way.
class CarPhysics : public CarComponent {
public:
    static void Describe(engine::Type<CarPhysics>& type);
    void Setup() override;

    engine::Ref<engine::RigidBody> Body() const { return rigidbody; }

    /// For good, and at the engine's speed from the start.
    void SetCarKinematicPhysics();

    /// How fast the follow point advances, in fractions of its spline a second.
    float CurrentKinematicSpeed() const { return currentKinematicSpeed; }
    /// A change that is under way is taken over at the speed it has reached.
    void KinematicSpeedAccelerate(float speed, float duration);
    void OverrideKinematicSpeed(float speed) { KinematicSpeedAccelerate(speed, accelerateDefaultDuration); }
    void OverrideKinematicSpeed(float speed, float duration) { KinematicSpeedAccelerate(speed, duration); }
    void ResetKinematicSpeed();

private:
    void OnFrame() override;
    void OnPhysicsStep() override;

    void SetupOverlapBox();
    void PushObstacleAside();
    void MoveOntoFollowPoint();
    engine::Routine ChangeSpeed(float target, float duration);

    std::vector<CarAxle> axles;
    engine::Ref<engine::RigidBody> rigidbody;
    engine::Vec3 centerOfMass;
    engine::LayerMask barierLayerMask = engine::LayerMask::Named({"Player"});
    engine::LayerMask carBodyLayerMask = engine::LayerMask::Named({"Car"});
    bool kinematicPhysics = false;
    float accelerateDefaultDuration = 1;
    engine::Vec3 overlapBoxSize{7, 6, 5};  ///< The box before the bumper. Its width is measured at setup.

    engine::Vec3 overlapBoxOffset{0, -3, 9};
    engine::ColliderList hitColliders;
    bool obstaclePushed = false;  ///< Until the box has been empty for a step.
    float currentKinematicSpeed = 0;
    engine::RoutineHandle speedChange;
};
