#pragma once
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "pawns/actions/interactable.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

struct ThrowAnimationSettings;

/// A world item and its motions, all in game time. Each `Animate…` replaces the one before, whose callback is then
/// never called; a throw can run beside one. On an inactive item nothing starts and the handle is empty.
class Pickup : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<Pickup>& type);

    engine::Ref<engine::RigidBody> Rigidbody() const { return rigidbody; }

    /// A ballistic flight that ignores physics. `force` is a velocity and `torque` degrees a second.
    /// A damping, gravity or duration of 0 takes the item's own.
    engine::RoutineHandle Throw(engine::Vec3 force, engine::Vec3 torque, float damping, float gravity, float duration,
                                engine::Callback<> callback = {});
    /// The same along a unit `direction`, with a random spin.
    engine::RoutineHandle Throw(engine::Vec3 direction, const ThrowAnimationSettings& settings,
                                engine::Callback<> callback = {});

    /// These close in on a target, which may move, and never overshoot it. An empty curve is linear.
    engine::RoutineHandle Animate(engine::Ref<engine::SceneObject> target, float duration, const engine::Curve& curve,
                                  bool copyRotation, bool copyScale, engine::Callback<> callback = {});
    engine::RoutineHandle Animate(engine::Ref<engine::SceneObject> target, engine::Quat targetRotation,
                                  engine::Vec3 targetScale, float duration, const engine::Curve& curve,
                                  const engine::Curve& scaleCurve = {}, engine::Callback<> callback = {});
    engine::RoutineHandle Animate(engine::Vec3 position, engine::Quat targetRotation, engine::Vec3 targetScale,
                                  float duration, const engine::Curve& curve, const engine::Curve& scaleCurve = {},
                                  engine::Callback<> callback = {});

    /// One hop, `jumpPower` high, to a position and Euler angles in the parent's space.
    engine::RoutineHandle AnimateFlyPositionLocal(engine::Vec3 position, engine::Vec3 rotation, engine::Vec3 scale,
                                                  float jumpPower, float duration, engine::Callback<> callback,
                                                  engine::Ease ease);
    /// A straight flight to a pose in the world.
    engine::RoutineHandle AnimateFlyPosition(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale,
                                             float duration, engine::Callback<> callback, engine::Ease ease);

    /// Ends its flight and every other tween of its object where they are. Routines go on.
    void KillTweens();

    /// On: it collides, falls and can be picked up. Off: it stays where it is put and nothing finds it.
    void ToggleCollision(bool toggle);
    bool CanBeFound() const;
    void ToggleTrigger(bool toggle);
    void ToggleKinematic(bool toggle);
    /// As in a pile: it can be picked up, but neither falls nor is in anyone's way.
    void LieStill();
    /// Both change the velocity at once, whatever the mass.
    void AddExplosionForce(engine::Vec3 position, float force, float radius);
    void AddForce(engine::Vec3 force);

    void OnInteractionEnter(Pawn&) override {}
    void OnInteractionStay(Pawn&) override {}
    void OnInteractionExit(Pawn&) override {}

private:
    struct Goal;

    engine::Routine ThrowSequence(engine::Vec3 velocity, engine::Vec3 spin, float damping, float gravity,
                                  float duration, engine::Callback<> callback);
    engine::Routine FollowSequence(std::function<Goal()> goal, float duration, engine::Curve curve,
                                   engine::Curve scaleCurve, engine::Callback<> callback);
    engine::RoutineHandle Fly(const engine::Tween& move, const engine::Tween& turn, const engine::Tween& scale,
                              engine::Callback<> callback);
    engine::Routine AwaitLanding(engine::Tween flight, engine::Callback<> callback);
    engine::RoutineHandle ReplaceAnimation(engine::Routine animation);

    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::RigidBody> rigidbody;
    float defaultDamping = 0.8f;
    float defaultGravity = 26;
    float defaultDuration = 2;

    engine::RoutineHandle throwSequenceCoroutine;
    engine::RoutineHandle animationSequenceCoroutine;
    engine::Tween jumpSequence;
};
