/*
 * Moves an item by two independent means: a throw that integrates velocity frame by frame, and an
 * animation that heads for a goal. Animations are either a routine that interpolates from the
 * starting pose or a tween flight with a routine waiting for its landing. Both kinds go through
 * ReplaceAnimation, which ends the previous flight and routine first, so one animation runs at a
 * time. Throws have a handle of their own. The remaining methods switch the collider and the body
 * between solid, resting and hidden states.
 */
#include "world/items/pickup.h"

#include <optional>

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "world/items/flight_settings.h"

using engine::Callback, engine::Curve, engine::Quat, engine::RoutineHandle, engine::Vec3;

/// Where a follow animation is heading in this frame. What is absent is left as it is.
struct Pickup::Goal {
    Vec3 position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

namespace {

constexpr float ExplosionLift = 1;

// Zero stands for "not set", so a throw without gravity or damping is possible only when the
// item's own default is 0 too.
float OrDefault(float value, float fallback) {
    return value == 0 ? fallback : value;
}

float Eased(const Curve& curve, float progress) {
    return curve.IsEmpty() ? progress : curve.Evaluate(progress);
}

}  // namespace

void Pickup::Describe(engine::Type<Pickup>& type) {
    DescribeEvents(type);
    type.Field("collider", &Pickup::collider)
        .Field("rigidbody", &Pickup::rigidbody)
        .Field("defaultDamping", &Pickup::defaultDamping)
        .Field("defaultGravity", &Pickup::defaultGravity)
        .Field("defaultDuration", &Pickup::defaultDuration);
}

RoutineHandle Pickup::Throw(Vec3 force, Vec3 torque, float damping, float gravity, float duration,
                            Callback<> callback) {
    if (!Object().IsActive()) return {};
    // A flight whose routine has been stopped is still moving the item, and would fight the throw.
    if (throwSequenceCoroutine || !animationSequenceCoroutine) jumpSequence.Kill();
    // A second throw replaces the first, since two would both write the pose in each frame. The
    // callback of the stopped one is never reached.
    throwSequenceCoroutine.Stop();
    throwSequenceCoroutine =
        Start(ThrowSequence(force, torque, OrDefault(damping, defaultDamping), OrDefault(gravity, defaultGravity),
                            OrDefault(duration, defaultDuration), std::move(callback)));
    return throwSequenceCoroutine;
}

RoutineHandle Pickup::Throw(Vec3 direction, const ThrowAnimationSettings& settings, Callback<> callback) {
    // Each Euler angle is scaled into degrees a second: an angle of 90 with a throwTorque of 3
    // spins at 270.
    const Vec3 spin = engine::EulerAngles(engine::Random::Shared().Rotation()) * settings.throwTorque;
    return Throw(direction * settings.throwForce, spin, settings.throwDamping, settings.throwGravity,
                 settings.throwDuration, std::move(callback));
}

engine::Routine Pickup::ThrowSequence(Vec3 velocity, Vec3 spin, float damping, float gravity, float duration,
                                      Callback<> callback) {
    // The last step is not shortened: a duration of 0.25 with frames of 0.1 takes three steps and
    // moves the item for 0.3 seconds.
    for (float elapsed = 0; elapsed < duration;) {
        const float delta = engine::Time::Delta();
        elapsed += delta;
        Object().SetPose(Object().Position() + velocity * delta, Object().Rotation() * engine::Euler(spin * delta));
        // The pose has already moved with the velocity from the start of the frame. Damping is
        // taken from that velocity before gravity is added: 30 upwards with damping 0.8, gravity
        // 26 and a frame of 0.1 becomes 30 - 2.4 - 2.6 = 25.
        velocity -= velocity * damping * delta;
        spin -= spin * damping * delta;
        velocity.y -= gravity * delta;
        co_await engine::NextFrame{};
    }
    // Runs one frame after the last step, because the loop waits once more before its condition
    // fails.
    callback();
}

RoutineHandle Pickup::Animate(engine::Ref<engine::SceneObject> target, float duration, const Curve& curve,
                              bool copyRotation, bool copyScale, Callback<> callback) {
    // Evaluated anew in each frame, which is how a moving target is followed. The target has to
    // outlive the animation. An absent rotation or scale leaves the item's own untouched.
    const auto goal = [=] {
        return Goal{target->Position(), copyRotation ? std::optional(target->Rotation()) : std::nullopt,
                    copyScale ? std::optional(target->LocalScale()) : std::nullopt};
    };
    // This form has no curve for the scale, so the scale keeps pace with the position.
    return ReplaceAnimation(FollowSequence(goal, duration, curve, curve, std::move(callback)));
}

RoutineHandle Pickup::Animate(engine::Ref<engine::SceneObject> target, Quat targetRotation, Vec3 targetScale,
                              float duration, const Curve& curve, const Curve& scaleCurve, Callback<> callback) {
    const auto goal = [=] { return Goal{target->Position(), targetRotation, targetScale}; };
    return ReplaceAnimation(FollowSequence(goal, duration, curve, scaleCurve, std::move(callback)));
}

RoutineHandle Pickup::Animate(Vec3 position, Quat targetRotation, Vec3 targetScale, float duration, const Curve& curve,
                              const Curve& scaleCurve, Callback<> callback) {
    const auto goal = [=] { return Goal{position, targetRotation, targetScale}; };
    return ReplaceAnimation(FollowSequence(goal, duration, curve, scaleCurve, std::move(callback)));
}

engine::Routine Pickup::FollowSequence(std::function<Goal()> goal, float duration, Curve curve, Curve scaleCurve,
                                       Callback<> callback) {
    engine::SceneObject& item = Object();
    // The start is fixed once and each frame interpolates from it, not from the current pose. If
    // the target moves from 10 to 20 while the share is 0.5, an item that began at 0 is placed at
    // 10 instead of 5.
    const Vec3 startPosition = item.Position();
    const Quat startRotation = item.Rotation();
    const Vec3 startScale = item.LocalScale();

    for (float progress = 0; progress < 1;) {
        // A duration of 0.5 with frames of 0.1 adds 0.2 each time. A duration of 0 or less goes
        // straight to 1, which avoids the division and puts the item at its goal in a single step.
        progress = duration > 0 ? progress + engine::Time::Delta() / duration : 1;
        const float share = Eased(curve, progress);
        const auto [position, rotation, scale] = goal();
        item.SetPosition(engine::Lerp(startPosition, position, share));
        if (rotation) item.SetRotation(engine::Lerp(startRotation, *rotation, share));
        if (scale) item.SetLocalScale(engine::Lerp(startScale, *scale, Eased(scaleCurve, progress)));
        co_await engine::NextFrame{};
    }
    callback();
}

RoutineHandle Pickup::AnimateFlyPositionLocal(Vec3 position, Vec3 rotation, Vec3 scale, float jumpPower, float duration,
                                              Callback<> callback, engine::Ease ease) {
    return Fly(engine::Tweens::LocalJump(Object(), position, jumpPower, 1, duration).SetEase(ease),
               engine::Tweens::LocalRotate(Object(), rotation, duration).SetEase(ease),
               engine::Tweens::Scale(Object(), scale, duration).SetEase(ease), std::move(callback));
}

RoutineHandle Pickup::AnimateFlyPosition(Vec3 position, Quat rotation, Vec3 scale, float duration, Callback<> callback,
                                         engine::Ease ease) {
    return Fly(engine::Tweens::Move(Object(), position, duration).SetEase(ease),
               engine::Tweens::Rotate(Object(), rotation, duration).SetEase(ease),
               engine::Tweens::Scale(Object(), scale, duration).SetEase(ease), std::move(callback));
}

RoutineHandle Pickup::Fly(const engine::Tween& move, const engine::Tween& turn, const engine::Tween& scale,
                          Callback<> callback) {
    const engine::Tween flight = engine::Tweens::Sequence(Object()).Append(move).Join(turn).Join(scale);
    // ReplaceAnimation kills whatever jumpSequence holds, so the new flight may be stored there
    // only afterwards. Stored earlier, it would be killed before it began.
    const RoutineHandle landing = ReplaceAnimation(AwaitLanding(flight, std::move(callback)));
    jumpSequence = flight;
    return landing;
}

engine::Routine Pickup::AwaitLanding(engine::Tween flight, Callback<> callback) {
    // The end of the wait alone does not prove a landing. Only completion sets the flag, so a
    // flight that ends in another way does not call back. The flag is shared because the tween's
    // handler can outlive this routine.
    const auto landed = std::make_shared<bool>(false);
    co_await flight.OnComplete(this, [landed] { *landed = true; });
    if (*landed) callback();
}

// Ends both forms of animation, as the running one may be a tween, a routine or a routine that
// waits for a tween. A throw is not touched.
RoutineHandle Pickup::ReplaceAnimation(engine::Routine animation) {
    jumpSequence.Kill();
    animationSequenceCoroutine.Stop();
    animationSequenceCoroutine = Start(std::move(animation));
    return animationSequenceCoroutine;
}

void Pickup::KillTweens() {
    engine::Tweens::Kill(Object());
}

// The two settings go together: a body without a collider has to be kinematic, or it would fall
// through the floor. The trigger flag stays as it is, so an item that has lain still needs
// ToggleTrigger(false) to become solid again.
void Pickup::ToggleCollision(bool toggle) {
    collider->SetEnabled(toggle);
    ToggleKinematic(!toggle);
}

bool Pickup::CanBeFound() const {
    // An item that lies still counts as findable, since LieStill leaves its collider enabled.
    return collider->IsEnabled();
}

void Pickup::ToggleTrigger(bool toggle) {
    collider->SetTrigger(toggle);
}

void Pickup::ToggleKinematic(bool toggle) {
    rigidbody->SetKinematic(toggle);
}

void Pickup::LieStill() {
    ToggleTrigger(true);
    ToggleKinematic(true);
    // Enabled last, so that a collider that was off does not come on as a solid one and push its
    // neighbours.
    collider->SetEnabled(true);
}

void Pickup::AddExplosionForce(Vec3 position, float force, float radius) {
    rigidbody->AddExplosionVelocity(force, position, radius, ExplosionLift);
}

void Pickup::AddForce(Vec3 force) {
    rigidbody->AddVelocity(force);
}
