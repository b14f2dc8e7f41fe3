#pragma once
#include <span>

#include "engine/physics/physics.h"
#include "pawns/pawn_component.h"

namespace engine {
class RigidBody;
}
class PawnSpeedBuff;
struct PawnPhysicsSettings;

/// Moves a pawn by force. Callers say which way and at most how much of its speed; the speed is the pawn's own affair.
class PawnPhysics : public PawnComponent {
public:
    static void Describe(engine::Type<PawnPhysics>& type);
    void Setup() override;

    engine::Ref<engine::RigidBody> Body() const { return rigidbody; }

    /// Both are in the pawn's own frame, and hold until the next call. Zero stops it. `share` is of the pawn's speed,
    /// as is the length of `velocity`, up to 1.
    void MoveInDirection(engine::Vec3 direction, float share = 1);
    void SetTargetVelocity(engine::Vec3 velocity);
    /// An instant change of velocity, which the pawn then brakes away.
    void GiveForce(engine::Vec3 force);

    /// Each call makes one frame's part of the turn. While it is locked on a target, only a `force`d one does.
    void LocalRotateToDirection(engine::Vec3 direction, bool force = false);
    void RotateToDirection(engine::Vec3 direction, bool force = false);
    void RotateToPosition(engine::Vec3 lookAt, bool force = false);
    void RotateToTransform(const engine::SceneObject& target, bool force = false);
    void RotateToAngle(float angle, bool force = false);
    /// Keeps it facing `target` wherever it walks. No target releases it.
    void LockOnTarget(engine::Ref<engine::SceneObject> target) { lockOnTarget = target; }

    void SetSettingsEnterCarMoveSpeed();
    void SetSettingsMoveSpeed();
    void SetTargetSpeed(float speed) { targetMoveSpeed = speed; }
    /// The rewarded speed boost.
    void IncreaseSpeed() { increasedSpeed = true; }
    void SetSpeedToNormal() { increasedSpeed = false; }
    /// Starts again from the settings and applies the buffs in order.
    void RefreshSpeedBuffs(std::span<const PawnSpeedBuff* const> buffs);

    /// The speed it walks at when it walks.
    float Speed() const;
    /// How much faster than usual the boosted player's legs go.
    float SpeedCoefficient() const;
    float GetCurrentSpeed() const;

private:
    void OnPhysicsStep() override;
    void Move(float seconds);
    /// Where the pawn is stuck on the corner of something that stands out of its way by less than the pawn is wide,
    /// the way round that corner; elsewhere `wish` itself, which the solver turns along whatever the pawn meets.
    engine::Vec3 RoundCorners(engine::Vec3 wish);
    void CheckCurves(std::vector<std::string>& problems) const;

    engine::Asset<PawnPhysicsSettings> settings;
    engine::Ref<engine::RigidBody> rigidbody;

    bool increasedSpeed = false;
    engine::Ref<engine::SceneObject> lockOnTarget;
    engine::Vec3
        targetVelocity;         ///< The way it is asked to go, on the ground plane of the world; 1 long at full speed.
    engine::Vec3 goalVelocity;  ///< The velocity that the force aims at.
    float targetMoveSpeed = 0;
    float targetMoveAcceleration = 0;
    engine::Vec3 rounding;                ///< The way round a corner that the last step took, if it took one.
    engine::Ref<engine::Collider> shape;  ///< The pawn's own, which comes with its skin.
    engine::ColliderList near;            ///< Kept from step to step, so that asking does not allocate.
};
