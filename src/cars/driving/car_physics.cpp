/*
 * Moves a car in one of two ways and clears the player from before its bumper. Without kinematic
 * mode, the steering turns the wheels each frame and their forces drive the body each physics
 * step. In kinematic mode the body is put on the follow point, which itself advances at the speed
 * kept here. Setup must run first, since it measures the box in which the player is looked for.
 */
#include "cars/driving/car_physics.h"

#include <algorithm>

#include "cars/driving/car_data.h"
#include "cars/driving/car_input.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/driving/wheel_forces.h"
#include "core/helpers/routine_ext.h"
#include "engine/data/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

using engine::Vec3;

namespace {

/// How far ahead the search for the bumper starts: further than any car is long.
constexpr float BumperSearchStart = 20;
// Given once, on the step in which the box first finds the player.
constexpr float PushSpeed = 60;
/// The least speed at which the player keeps sliding off the bumper while it is still before it. Faster than it walks.
constexpr float ClearingSpeed = 20;

/// Across the car, however that stands in the world.
float WidthOf(const engine::Ref<engine::Collider>& body) {
    // The bounds lie along the world's axes: a car 4 wide and 8 long, turned by 90 degrees, would
    // measure 8 across. A box collider's own size does not change with the turn.
    const auto box = body.As<engine::BoxCollider>();
    return box ? box->Size().x * box->Object().WorldScale().x : body->GetBounds().size.x;
}

}  // namespace

void CarPhysics::Describe(engine::Type<CarPhysics>& type) {
    type.Field("axles", &CarPhysics::axles)
        .Field("rigidbody", &CarPhysics::rigidbody)
        .Field("centerOfMass", &CarPhysics::centerOfMass)
        .Field("barierLayerMask", &CarPhysics::barierLayerMask)
        .Field("carBodyLayerMask", &CarPhysics::carBodyLayerMask)
        .Field("kinematicPhysics", &CarPhysics::kinematicPhysics)
        .Field("accelerateDefaultDuration", &CarPhysics::accelerateDefaultDuration)
        .Field("overlapBoxSize", &CarPhysics::overlapBoxSize)
        .State("overlapBoxOffset", &CarPhysics::overlapBoxOffset)
        .State("CurrentKinematicSpeed", &CarPhysics::currentKinematicSpeed);
}

void CarPhysics::Setup() {
    CarComponent::Setup();
    rigidbody->SetCenterOfMass(centerOfMass);
    SetupOverlapBox();
}

void CarPhysics::SetupOverlapBox() {
    const engine::SceneObject& self = Object();
    std::vector<engine::RaycastHit> hits;
    // Cast from ahead back toward the car, so that it meets the body from the front.
    engine::Physics::RaycastAll({self.Position() + self.Forward() * BumperSearchStart, -self.Forward()},
                                engine::Physics::Unlimited, carBodyLayerMask, hits);
    // The ray can also cross other cars standing ahead, so only a collider below this object
    // counts.
    const auto bumper = std::ranges::find_if(hits, [&](auto& hit) { return hit.collider->Object().IsChildOf(self); });
    const bool found = bumper != hits.end();
    if (!found) engine::Log::Warning("Can't find car front, car body collider missing or placed incorrectly");

    // The offset leads to the middle of the box, half its depth beyond the bumper. With the bumper
    // at 4 and a depth of 5 it is 6.5, and the box reaches from 4 to 9.
    overlapBoxOffset =
        self.InverseTransformPoint(found ? bumper->point : engine::Zero) + engine::Forward * (overlapBoxSize.z / 2);
    overlapBoxSize.x = found ? WidthOf(bumper->collider) : 0;
}

void CarPhysics::SetCarKinematicPhysics() {
    kinematicPhysics = true;
    rigidbody->SetKinematic(true);
    // Set directly, without the easing that ResetKinematicSpeed goes through.
    currentKinematicSpeed = GetCar()->EngineData()->kinematicSpeed;
}

void CarPhysics::KinematicSpeedAccelerate(float speed, float duration) {
    RoutineExt::Restart(speedChange, *this, ChangeSpeed(speed, duration));
}

void CarPhysics::ResetKinematicSpeed() {
    OverrideKinematicSpeed(GetCar()->EngineData()->kinematicSpeed);
}

engine::Routine CarPhysics::ChangeSpeed(float target, float duration) {
    const float from = currentKinematicSpeed;
    // Starts one delta in, so the first frame already changes the speed. From 0 to 0.2 over 1
    // second, with deltas of 0.25, it goes 0.05, 0.1, 0.15 and then the target. A duration of 0
    // skips the loop and sets the target at once.
    for (float elapsed = engine::Time::Delta(); elapsed < duration; elapsed += engine::Time::Delta()) {
        currentKinematicSpeed = engine::Lerp(from, target, elapsed / duration);
        co_await engine::NextFrame{};
    }
    currentKinematicSpeed = target;
}

void CarPhysics::OnFrame() {
    if (kinematicPhysics) return;
    for (const CarAxle& axle : axles) {
        if (!axle.steering) continue;
        const float angle = GetCar()->Input()->SteerInput() * axle.maxSteeringAngle;
        // Both wheels of an axle get the same angle, and turn toward it at a limited rate.
        for (const engine::Ref<CarWheel>& wheel : {axle.leftWheel, axle.rightWheel})
            WheelForces::Steer(wheel->Object(), angle, WheelForces::CarSteeringDegreesPerSecond);
    }
}

void CarPhysics::OnPhysicsStep() {
    PushObstacleAside();
    if (kinematicPhysics) MoveOntoFollowPoint();
    for (const CarAxle& axle : axles) {
        rigidbody->AddForceAtPosition(axle.GetLeftWheelForces(*GetCar()), axle.leftWheel->Object().Position());
        rigidbody->AddForceAtPosition(axle.GetRightWheelForces(*GetCar()), axle.rightWheel->Object().Position());
    }
}

void CarPhysics::PushObstacleAside() {
    const engine::SceneObject& self = Object();
    // The overlap takes half sizes, while the field holds the full one.
    engine::Physics::OverlapBox(self.Position() + self.Rotation() * overlapBoxOffset, overlapBoxSize / 2.f,
                                self.Rotation(), barierLayerMask, hitColliders);
    const bool present = !hitColliders.empty();
    // True only if the box was empty on the step before, so a player who stays inside gets the
    // strong push once.
    const bool justMet = !std::exchange(obstaclePushed, present);
    if (!present) return;

    // By the side that it stands on in the car's own frame, so that a car still turning into its bay sends it outward.
    const bool onTheRight = self.InverseTransformPoint(hitColliders.front()->Object().Position()).x > 0;
    const Vec3 away = self.Right() * (onTheRight ? 1.f : -1.f);
    PawnPhysics& player = *PlayerManager::I()->PlayerInstance()->Physics();
    if (justMet) return player.GiveForce(away * PushSpeed);
    // Still before the bumper: it would be carried along and pinned against whatever the car stops at.
    const float outward = engine::Dot(player.Body()->Velocity(), away);
    // Only the missing part is added: a player moving outward at 5 is given 15, and one at 20 or
    // more nothing.
    if (outward < ClearingSpeed) player.GiveForce(away * (ClearingSpeed - outward));
}

void CarPhysics::MoveOntoFollowPoint() {
    const auto point = GetCar()->Input()->SplineFollowPoint();
    if (!point) return;
    const Vec3 goal = point->Object().Position();
    // Keeps the body's own height, and below takes only the point's heading, so a slope in the
    // spline neither lifts nor tilts the car.
    rigidbody->MovePosition({goal.x, rigidbody->Position().y, goal.z});
    rigidbody->MoveRotation(engine::AngleAxis(point->Object().EulerAngles().y, engine::Up));
}
