#pragma once
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}
struct CarEngineData;
struct CarSuspensionData;
struct CarTireData;

/// What a wheel on the ground does to the body that it carries. `wheel` gives the place and the axes.
namespace WheelForces {

engine::Vec3 Spring(const engine::RigidBody& body, const engine::SceneObject& wheel,
                    const CarSuspensionData& suspension, float distanceFromGround);
/// Against sliding sideways.
engine::Vec3 Grip(const engine::RigidBody& body, const engine::SceneObject& wheel, const CarTireData& tire);
/// Not yet multiplied by the engine's torque.
engine::Vec3 Drive(const engine::RigidBody& body, const engine::SceneObject& wheel, const CarEngineData& engineData,
                   float throttle);

/// One frame's part of turning the wheel to `angle` degrees right of straight ahead.
void Steer(engine::SceneObject& wheel, float angle, float degreesPerSecond);
/// How fast the wheels of a car turn, whoever drives it.
inline constexpr float CarSteeringDegreesPerSecond = 40;

}  // namespace WheelForces
