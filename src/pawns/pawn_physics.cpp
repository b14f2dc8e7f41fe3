#include "pawns/pawn_physics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "pawns/buffs/pawn_buff.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics_settings.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"

using engine::Vec3;

namespace {

/// How far apart, in units, two colliders still count as touching.
constexpr float ContactSkin = 0.1f;
/// Going on at less than this share of the way asked for is being stuck in a corner.
constexpr float StuckShare = 0.25f;
/// How far inside a box's face, in units, a touch still counts as on its edge.
constexpr float EdgeTolerance = 0.05f;
/// A touch whose way out is steeper than this, as a share of its length, is floor or ceiling.
constexpr float LeastSideways = 0.5f;
/// More than this many things at once are never pressed against.
constexpr std::size_t MostContacts = 8;

struct Contact {
    Vec3 normal;   ///< Flat, of length 1, and away from what is touched.
    bool rounded;  ///< On the upright edge of a box, or on a round shape: something to slip round.
};

bool IsRounded(const engine::Volume& volume, Vec3 point) {
    if (volume.shape != engine::Volume::Shape::Box) return true;
    const Vec3 local = engine::Inverse(volume.rotation) * (point - volume.center);
    return std::abs(local.x) >= volume.core.x - EdgeTolerance && std::abs(local.z) >= volume.core.z - EdgeTolerance;
}

/// `wish` with whatever goes into the faces among the contacts taken out.
Vec3 Along(Vec3 wish, std::span<const Contact> contacts) {
    // Twice round: a turn along one face can go into another.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Contact& contact : contacts) {
            const float into = engine::Dot(wish, contact.normal);
            if (into < 0 && !contact.rounded) wish -= contact.normal * into;
        }
    }
    const bool cornered = std::ranges::any_of(contacts, [&](const Contact& contact) {
        return !contact.rounded && engine::Dot(wish, contact.normal) < -EdgeTolerance;
    });
    return cornered ? engine::Zero : wish;
}

bool GoesInto(Vec3 way, std::span<const Contact> contacts, const Contact* besides = nullptr) {
    return std::ranges::any_of(contacts, [&](const Contact& contact) {
        return &contact != besides && engine::Dot(way, contact.normal) < -EdgeTolerance;
    });
}

}  // namespace

void PawnPhysics::Describe(engine::Type<PawnPhysics>& type) {
    type.Field("settings", &PawnPhysics::settings)
        .Field("rigidbody", &PawnPhysics::rigidbody)
        .State("speed", &PawnPhysics::Speed)
        .Check(&PawnPhysics::CheckCurves);
}

void PawnPhysics::Setup() {
    PawnComponent::Setup();
    targetMoveSpeed = GetPawn()->IsPlayer() ? Quorlent::RemoteConfig().playerMoveSpeed : settings->moveSpeed;
    targetMoveAcceleration = settings->acceleration;
    rigidbody->SetCenterOfMass(engine::Zero);
}

void PawnPhysics::MoveInDirection(Vec3 direction, float share) {
    SetTargetVelocity(engine::Normalized(direction) * engine::Clamp01(share));
}

void PawnPhysics::SetTargetVelocity(Vec3 velocity) {
    targetVelocity = engine::Flat(Object().TransformDirection(velocity));
}

void PawnPhysics::GiveForce(Vec3 force) {
    rigidbody->AddVelocity(force);
}

void PawnPhysics::LocalRotateToDirection(Vec3 direction, bool force) {
    RotateToDirection(Object().TransformDirection(direction), force);
}

void PawnPhysics::RotateToDirection(Vec3 direction, bool force) {
    RotateToAngle(engine::EulerAngles(engine::LookRotation(engine::Flat(direction))).y, force);
}

void PawnPhysics::RotateToPosition(Vec3 lookAt, bool force) {
    RotateToDirection(lookAt - Object().Position(), force);
}

void PawnPhysics::RotateToTransform(const engine::SceneObject& target, bool force) {
    RotateToPosition(target.Position(), force);
}

void PawnPhysics::RotateToAngle(float angle, bool force) {
    if (lockOnTarget && !force) return;
    const float share = settings->rotateSmooth * engine::Time::Delta();
    rigidbody->MoveRotation(engine::Slerp(rigidbody->Rotation(), engine::Euler(0, angle, 0), share));
}

void PawnPhysics::SetSettingsEnterCarMoveSpeed() {
    targetMoveSpeed = settings->enterCarMoveSpeed;
}

void PawnPhysics::SetSettingsMoveSpeed() {
    targetMoveSpeed = settings->moveSpeed;
}

void PawnPhysics::RefreshSpeedBuffs(std::span<const PawnSpeedBuff* const> buffs) {
    targetMoveSpeed = settings->moveSpeed;
    targetMoveAcceleration = settings->acceleration;
    for (const PawnSpeedBuff* buff : buffs) {
        targetMoveSpeed = buff->SpeedSettings().speed.GetOverride(targetMoveSpeed);
        targetMoveAcceleration = buff->SpeedSettings().acceleration.GetOverride(targetMoveAcceleration);
    }
}

float PawnPhysics::Speed() const {
    return increasedSpeed ? Quorlent::RemoteConfig().playerIncreasedMoveSpeed : targetMoveSpeed;
}

float PawnPhysics::SpeedCoefficient() const {
    return increasedSpeed && GetPawn()->IsPlayer() && targetMoveSpeed > 0 ? Speed() / targetMoveSpeed : 1;
}

float PawnPhysics::GetCurrentSpeed() const {
    return engine::Length(rigidbody->Velocity());
}

void PawnPhysics::OnPhysicsStep() {
    if (lockOnTarget) RotateToTransform(*lockOnTarget, true);
    Move(engine::Time::Delta());
}

void PawnPhysics::Move(float seconds) {
    const Vec3 wish = RoundCorners(engine::ClampLength(targetVelocity, 1));
    const float alignment = engine::Dot(engine::Normalized(goalVelocity), engine::Normalized(wish));
    const float acceleration = targetMoveAcceleration * settings->accelerationFactorFromDot.Evaluate(alignment);
    goalVelocity = engine::MoveTowards(goalVelocity, wish * Speed(), acceleration * seconds);

    const float limit = settings->maxAccelerationForce * settings->maxAccelerationFactorFromDot.Evaluate(alignment);
    const Vec3 needed = engine::ClampLength((goalVelocity - rigidbody->Velocity()) / seconds, limit);
    rigidbody->AddForce(needed * rigidbody->Mass() * settings->forceScale + engine::Up * settings->gravityForce);
}

Vec3 PawnPhysics::RoundCorners(Vec3 wish) {
    const float asked = engine::Length(wish);
    if (asked == 0 || rigidbody->IsKinematic()) return wish;
    if (!shape) shape = Object().GetComponentInChildren<engine::CapsuleCollider>();
    if (!shape) return wish;

    const engine::Volume body = shape->WorldVolume();
    engine::Volume probe = body;
    probe.radius += ContactSkin;
    // Their bounds are enough: whatever is near enough below to count as a contact touches the probe.
    engine::Physics::Near(probe.GetBounds(), engine::Physics::MetBy(shape->Object().GetLayer()), near,
                          engine::Triggers::Ignore);

    std::array<Contact, MostContacts> found;
    std::size_t count = 0;
    const Vec3 axis = body.rotation * engine::Up;
    for (const engine::Ref<engine::Collider>& other : near) {
        if (count == found.size()) break;
        if (other == shape) continue;
        // What can be pushed is pushed, not slipped round.
        const engine::Ref<engine::RigidBody> owner = other->AttachedBody();
        if (owner && (owner == rigidbody || !owner->IsKinematic())) continue;

        const engine::Volume volume = other->WorldVolume();
        const float height = engine::Dot(volume.ClosestPoint(body.center) - body.center, axis);
        const Vec3 onAxis = body.center + axis * engine::Clamp(height, -body.core.y, body.core.y);
        const Vec3 touch = volume.ClosestPoint(onAxis);
        const Vec3 out = engine::Flat(onAxis - touch);
        const float gap = engine::Distance(onAxis, touch);
        if (gap > body.radius + ContactSkin || engine::Length(out) <= LeastSideways * gap) continue;
        found[count++] = {engine::Normalized(out), IsRounded(volume, touch)};
    }
    const std::span<const Contact> contacts(found.data(), count);

    // Along the faces that it is pressed against the solver slides it by itself, and where two faces meet it stops.
    const Vec3 onward = Along(wish, contacts);
    const Vec3 before = std::exchange(rounding, engine::Zero);
    if (engine::Length(onward) < StuckShare * asked) return wish;
    for (const Contact& edge : contacts) {
        if (!edge.rounded || engine::Dot(onward, edge.normal) >= 0) continue;
        // An edge in its way it rounds, on the side that goes on, unless that way is shut too. Once it has begun it
        // keeps to that side, even where it has left the face that chose it.
        Vec3 round = engine::Cross(engine::Up, edge.normal);
        if (engine::Dot(round, before == engine::Zero ? onward : before) < 0) round = -round;
        if (GoesInto(round, contacts, &edge)) continue;
        rounding = round;
        return round * engine::Length(onward);
    }
    return wish;
}

void PawnPhysics::CheckCurves(std::vector<std::string>& problems) const {
    if (!settings) return;
    if (settings->accelerationFactorFromDot.Evaluate(0) <= 0 ||
        settings->maxAccelerationFactorFromDot.Evaluate(0) <= 0) {
        problems.emplace_back("both acceleration curves must be positive at 0, or the pawn can never start walking");
    }
}
