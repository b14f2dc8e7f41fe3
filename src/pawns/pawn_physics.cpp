#include "pawns/pawn_physics.h"

#include "engine/data/type.h"
#include "engine/physics/rigid_body.h"
#include "pawns/buffs/pawn_buff.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics_settings.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"

using engine::Vec3;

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
    const Vec3 wish = engine::ClampLength(targetVelocity, 1);
    const float alignment = engine::Dot(engine::Normalized(goalVelocity), engine::Normalized(wish));
    const float acceleration = targetMoveAcceleration * settings->accelerationFactorFromDot.Evaluate(alignment);
    goalVelocity = engine::MoveTowards(goalVelocity, wish * Speed(), acceleration * seconds);

    const float limit = settings->maxAccelerationForce * settings->maxAccelerationFactorFromDot.Evaluate(alignment);
    const Vec3 needed = engine::ClampLength((goalVelocity - rigidbody->Velocity()) / seconds, limit);
    rigidbody->AddForce(needed * rigidbody->Mass() * settings->forceScale + engine::Up * settings->gravityForce);
}

void PawnPhysics::CheckCurves(std::vector<std::string>& problems) const {
    if (!settings) return;
    if (settings->accelerationFactorFromDot.Evaluate(0) <= 0 ||
        settings->maxAccelerationFactorFromDot.Evaluate(0) <= 0) {
        problems.emplace_back("both acceleration curves must be positive at 0, or the pawn can never start walking");
    }
}
