/*
 * Finds the ground under each wheel and works out the force it gives. The physics step casts a ray
 * and stores the result, and `GetAllForceSum` reads that stored result, so forces are as fresh as
 * the last cast. An axle's `Setup` must come first, since both the forces and the rolling visual
 * reach the body through the vehicle.
 */
#include "cars/vehicles/vehicle_wheel.h"

#include "cars/driving/wheel_forces.h"
#include "cars/vehicles/vehicle_physics.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

void VehicleWheel::Describe(engine::Type<VehicleWheel>& type) {
    type.Field("tireData", &VehicleWheel::tireData)
        .Field("suspensionData", &VehicleWheel::suspensionData)
        .Field("wheelVisual", &VehicleWheel::wheelVisual)
        .Field("wheelCenterTransform", &VehicleWheel::wheelCenterTransform);
}

engine::Vec3 VehicleWheel::GetAllForceSum(bool motor) const {
    // `OnPhysicsStep` returns early while either data asset is missing and leaves this at its
    // default of false, so the check also covers the dereferences below.
    if (!values.grounded) return engine::Zero;

    const engine::RigidBody& body = *vehicle->Physics()->Rb();
    const engine::Vec3 rolling = WheelForces::Spring(body, Center(), *suspensionData, values.springDistanceFromGround) +
                                 WheelForces::Grip(body, Center(), *tireData);
    if (!motor) return rolling;

    const VehicleEngineData& engineData = *vehicle->EngineData();
    const float throttle = vehicle->Input()->MoveDirection().z;
    return rolling + WheelForces::Drive(body, Center(), engineData, throttle) * engineData.torque;
}

void VehicleWheel::OnPhysicsStep() {
    if (!tireData || !suspensionData) return;
    // The ray runs along the wheel's own down axis and leans with the vehicle. With a rest
    // distance of 0.5, ground 0.6 away is missed and the wheel counts as airborne.
    const auto hit = engine::Physics::Raycast({Center().Position(), -Center().Up()}, suspensionData->restDistance,
                                              groundLayers, engine::Triggers::Ignore);
    values = {hit.has_value(), hit ? hit->distance : 0};
}

void VehicleWheel::OnFrame() {
    // The turn below is not scaled by the frame's time, so without the zero check the wheel would
    // keep rolling while time stands still.
    if (!wheelVisual || engine::Time::Delta() == 0) return;
    // A degree a frame for each unit of speed is about right for wheels of this size.
    const engine::Vec3 velocity = vehicle->Physics()->Rb()->PointVelocity(Center().Position());
    wheelVisual->Rotate({0, 0, vehicle->Object().InverseTransformDirection(velocity).z});
}

void VehicleWheelAxle::Describe(engine::Type<VehicleWheelAxle>& type) {
    type.Field("leftWheel", &VehicleWheelAxle::leftWheel)
        .Field("rightWheel", &VehicleWheelAxle::rightWheel)
        .Field("maxSteeringAngle", &VehicleWheelAxle::maxSteeringAngle)
        .Field("rotateSpeed", &VehicleWheelAxle::rotateSpeed)
        .Field("motor", &VehicleWheelAxle::motor)
        .Field("invertRotation", &VehicleWheelAxle::invertRotation);
}

void VehicleWheelAxle::Setup(Vehicle& vehicle) const {
    leftWheel->Setup(vehicle);
    rightWheel->Setup(vehicle);
}

void VehicleWheelAxle::Steer(float amount, float degreesPerSecond) const {
    if (!maxSteeringAngle) return;
    // Both wheels get the same target: an amount of -0.5 with a maximum of 30 asks for -15
    // degrees.
    for (const engine::Ref<VehicleWheel>& wheel : {leftWheel, rightWheel})
        WheelForces::Steer(wheel->Object(), amount * *maxSteeringAngle, degreesPerSecond);
}
