/*
 * Plays scale, rotation and position transitions between two states, with `active` choosing the
 * direction. An animated call raises `onStart` and hands a transition to `CustomAnimator`, whose
 * end callback raises `onEnd`. Scaling flips `active` as soon as it is asked for, while turning
 * and moving flip it in that callback, so only they keep their direction until they finish.
 */
#include "core/animation/toggle_animations.h"

#include "core/helpers/routine_ext.h"
#include "core/transitions/transform_transitions.h"
#include "engine/data/type.h"

using engine::Vec3;

void ToggleAnimation::Describe(engine::Type<ToggleAnimation>& type) {
    type.Field("curve", &ToggleAnimation::curve)
        .Field("target", &ToggleAnimation::target)
        .Field("onStart", &ToggleAnimation::onStart)
        .Field("onEnd", &ToggleAnimation::onEnd)
        .Field("active", &ToggleAnimation::active);
}

// Listeners of `onEnd` run before the flip, so `IsToggled` still gives them the state that the
// transition started from.
void ToggleAnimation::EndAndFlip() {
    onEnd.Raise();
    active = !active;
}

void ScaleAnimation::Describe(engine::Type<ScaleAnimation>& type) {
    type.Base<ToggleAnimation>()
        .Field("executeOn", &ScaleAnimation::executeOn)
        .Field("scaleTime", &ScaleAnimation::scaleTime)
        .Field("delay", &ScaleAnimation::delay)
        .Field("fromScale", &ScaleAnimation::fromScale)
        .Field("toScale", &ScaleAnimation::toScale)
        .Action("Scale", &ScaleAnimation::Scale)
        .Action("ScaleIn", &ScaleAnimation::ScaleIn)
        .Action("ScaleBack", &ScaleAnimation::ScaleBack);
}

void ScaleAnimation::OnCreate() {
    if (executeOn == ExecuteOnType::OnCreation) Scale(true);
}

void ScaleAnimation::OnStart() {
    if (executeOn == ExecuteOnType::BeforeFirstFrame) Scale(true);
}

void ScaleAnimation::Scale(bool animate) {
    // With a `fromScale` of 0 and a `toScale` of 1, the first call goes from 0 to 1 and the second
    // from 1 to 0.
    const Vec3 from = active ? toScale : fromScale;
    const Vec3 to = active ? fromScale : toScale;
    onStart.Raise();
    Object().SetLocalScale(from);
    GoTo(from, to, animate);
    // The flip does not wait for the end, so a second call during the transition already asks for
    // the way back.
    active = !active;
}

void ScaleAnimation::ScaleIn(bool animate) {
    onStart.Raise();
    GoTo(fromScale, toScale, animate);
}

void ScaleAnimation::ScaleBack(bool animate) {
    onStart.Raise();
    GoTo(toScale, fromScale, animate);
}

// The shared last step of the three scale methods. It leaves `active` alone, and without `animate`
// it skips the delay as well.
void ScaleAnimation::GoTo(Vec3 from, Vec3 to, bool animate) {
    if (!animate) {
        onEnd.Raise();
        Object().SetLocalScale(to);
        return;
    }
    // Both scales are fixed here, before the delay, and the delayed call holds its own copy of the
    // transition. The flip in `Scale` therefore cannot change its direction.
    const TransitionLocalScale transition(target, scaleTime, from, to, curve, {this, [this] { onEnd.Raise(); }});
    RoutineExt::StartDelayed(*this, [this, transition] { CustomAnimator::Play(*this, transition, routines); }, delay);
}

void RotateAnimation::Describe(engine::Type<RotateAnimation>& type) {
    type.Base<ToggleAnimation>()
        .Field("rotateTime", &RotateAnimation::rotateTime)
        .Field("fromEuler", &RotateAnimation::fromEuler)
        .Field("toEuler", &RotateAnimation::toEuler)
        .Field("localRotation", &RotateAnimation::localRotation)
        .Action("Rotate", &RotateAnimation::Rotate);
}

void RotateAnimation::Rotate(bool animate) {
    const engine::Quat start = engine::Euler(active ? toEuler : fromEuler);
    const engine::Quat end = engine::Euler(active ? fromEuler : toEuler);
    if (!animate) {
        localRotation ? Object().SetLocalRotation(end) : Object().SetRotation(end);
        // Flipped by hand because `EndAndFlip` would also raise `onEnd`.
        active = !active;
        return;
    }

    onStart.Raise();
    // `active` changes only when this callback runs, so until then each call works out the same
    // two rotations.
    const engine::Callback<> onTurned(this, &RotateAnimation::EndAndFlip);
    if (localRotation) {
        CustomAnimator::Play(*this, TransitionLocalRotation(target, rotateTime, start, end, curve, onTurned), routines);
    } else {
        CustomAnimator::Play(*this, TransitionRotation(target, rotateTime, start, end, curve, onTurned), routines);
    }
}

void MoveAnimation::Describe(engine::Type<MoveAnimation>& type) {
    type.Base<ToggleAnimation>()
        .Field("moveTime", &MoveAnimation::moveTime)
        .Field("toTransform", &MoveAnimation::toTransform)
        .Action("Move", &MoveAnimation::Move);
}

void MoveAnimation::Move(bool animate) {
    // Taken afresh for each move outwards, so the way back leads to where `target` stood at that
    // time. On the way back it must stay as it is, being the destination.
    if (!active) targetStartPosition = target->Position();
    // With `target` at x = 2 and `toTransform` at x = 5, the first move runs from 2 to 5 and the
    // next from 5 to 2. `toTransform` is read at each call, so it may move in between.
    const Vec3 start = active ? toTransform->Position() : targetStartPosition;
    const Vec3 end = active ? targetStartPosition : toTransform->Position();
    if (!animate) {
        target->SetPosition(end);
        active = !active;
        return;
    }

    onStart.Raise();
    const engine::Callback<> onMoved(this, &MoveAnimation::EndAndFlip);
    CustomAnimator::Play(*this, TransitionPosition(target, moveTime, start, end, curve, onMoved), routines);
}
