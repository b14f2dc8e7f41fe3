/*
 * Finds the ground below a wheel and turns what it finds into forces. Each physics step casts a
 * ray and stores the result; the force methods, called through the axle by CarPhysics, read that
 * stored result instead of casting again. The frame update uses it too, to place the visible
 * wheel.
 */
#include "cars/driving/car_wheel.h"

#include "cars/driving/car_data.h"
#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/wheel_forces.h"
#include "engine/data/type.h"

using engine::Vec3;

void CarWheel::Describe(engine::Type<CarWheel>& type) {
    type.Field("wheelVisual", &CarWheel::wheelVisual)
        .Field("localWheelOffset", &CarWheel::localWheelOffset)
        .Field("suspensionData", &CarWheel::suspensionData)
        .Field("tireData", &CarWheel::tireData);
}

Vec3 CarWheel::GetAllForceSum(const Car& car, bool motor) const {
    // Torque is applied only here, so GetAccelerationForce on its own returns the push before
    // torque.
    const Vec3 drive = motor ? GetAccelerationForce(car) * car.EngineData()->torque : engine::Zero;
    return GetSpringForce(car) + GetSteeringForce(car) + drive;
}

Vec3 CarWheel::GetSpringForce(const Car& car) const {
    if (!values.grounded) return engine::Zero;
    return WheelForces::Spring(*car.Physics()->Body(), Object(), *suspensionData, values.springDistanceFromGround);
}

Vec3 CarWheel::GetSteeringForce(const Car& car) const {
    if (!values.grounded) return engine::Zero;
    return WheelForces::Grip(*car.Physics()->Body(), Object(), *tireData);
}

Vec3 CarWheel::GetAccelerationForce(const Car& car) const {
    if (!values.grounded) return engine::Zero;
    return WheelForces::Drive(*car.Physics()->Body(), Object(), *car.EngineData(), car.Input()->AccelerationInput());
}

std::optional<engine::RaycastHit> CarWheel::CastRay(Vec3 direction) const {
    // The ray is as long as the spring at rest, so a grounded wheel's distance never exceeds the
    // rest distance and the spring is never stretched.
    return engine::Physics::Raycast({Object().Position(), direction}, suspensionData->restDistance, groundLayers);
}

void CarWheel::OnPhysicsStep() {
    const auto hit = CastRay(-Object().Up());
    values = {hit.has_value(), hit ? hit->distance : 0};
}

void CarWheel::OnFrame() {
    // In the air the wheel hangs at full length. With a rest distance of 1 and ground at 0.6, it
    // sits 0.6 below its offset.
    const float drop = values.grounded ? values.springDistanceFromGround : suspensionData->restDistance;
    wheelVisual->SetLocalPosition(localWheelOffset - engine::Up * drop);
}

void CarAxle::Describe(engine::Type<CarAxle>& type) {
    type.Field("leftWheel", &CarAxle::leftWheel)
        .Field("rightWheel", &CarAxle::rightWheel)
        .Field("steering", &CarAxle::steering)
        .Field("maxSteeringAngle", &CarAxle::maxSteeringAngle)
        .Field("motor", &CarAxle::motor);
}
