/*
 * Formulas for the forces on one wheel, and for its turning. They keep no state: velocities come
 * from the body, directions from the wheel. The caller checks that the wheel is on the ground.
 */
#include "cars/driving/wheel_forces.h"

#include <cmath>

#include "cars/driving/car_data.h"
#include "engine/physics/rigid_body.h"

namespace WheelForces {

using engine::Dot;
using engine::Vec3;

Vec3 Spring(const engine::RigidBody& body, const engine::SceneObject& wheel, const CarSuspensionData& suspension,
            float distanceFromGround) {
    const Vec3 up = wheel.Up();
    const float compression = suspension.restDistance - distanceFromGround;
    const float rising = Dot(up, body.PointVelocity(wheel.Position()));
    // With a rest distance of 1, ground at 0.6, strength 10 and dampening 1, a still wheel is
    // pushed up by 4; rising at 2, by only 2.
    return up * (compression * suspension.strength - rising * suspension.dampening);
}

Vec3 Grip(const engine::RigidBody& body, const engine::SceneObject& wheel, const CarTireData& tire) {
    const Vec3 right = wheel.Right();
    const Vec3 velocity = body.PointVelocity(wheel.Position());
    const float grip = tire.gripCurve.Evaluate(std::abs(Dot(right, engine::Normalized(velocity))));
    // Dividing by the step gives the force that stops the slide within one step. Sliding right at
    // 2 with grip 0.5, mass 5 and a step of 0.02 gives 250 to the left.
    return right * (-Dot(velocity, right) * grip / engine::Time::PhysicsStep() * tire.mass);
}

Vec3 Drive(const engine::RigidBody& body, const engine::SceneObject& wheel, const CarEngineData& engineData,
           float throttle) {
    // The absolute value makes reversing read the power curve just as driving forward does.
    const float speed = std::abs(Dot(body.Object().Forward(), body.Velocity()));
    return wheel.Forward() * engineData.powerCurve.Evaluate(engine::InverseLerp(0, engineData.topSpeed, speed)) *
           throttle;
}

void Steer(engine::SceneObject& wheel, float angle, float degreesPerSecond) {
    const float maxTurn = degreesPerSecond * engine::Time::Delta();
    wheel.SetLocalRotation(engine::RotateTowards(wheel.LocalRotation(), engine::AngleAxis(angle, engine::Up), maxTurn));
}

}  // namespace WheelForces
