/*
 * Plays two exit animations that begin with Activate and change scale by a curve. Objects are
 * switched on or off as progress passes fixed thresholds. Neither clears activate at the end, so
 * progress runs on past 1 and the final switches are repeated each frame.
 */
#include "core/props/vanish_animations.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"

using SceneObjectExt::TrySetActive;

namespace {

constexpr float LockOpensAt = 0.7f;
constexpr float PuffShowsAt = 0.9f;
constexpr float ArrowGoesAt = 0.1f;

}  // namespace

void UnlockAnimation::Describe(engine::Type<UnlockAnimation>& type) {
    type.Field("scale", &UnlockAnimation::scale)
        .Field("icon", &UnlockAnimation::icon)
        .Field("iconUnlock", &UnlockAnimation::iconUnlock)
        .Field("particle", &UnlockAnimation::particle)
        .Field("animSpeed", &UnlockAnimation::animSpeed)
        .Action("Activate", &UnlockAnimation::Activate);
}

void UnlockAnimation::OnStart() {
    // Activate has to be called after this, since a flag set earlier is cleared here.
    activate = false;
    iconUnlock->SetActive(false);
    icon->SetLocalScale(engine::One);
}

void UnlockAnimation::OnFrame() {
    if (!activate || !icon || !iconUnlock) return;
    time += animSpeed * engine::Time::Delta();
    // Both icons get the same size, so the swap from one to the other does not show as a jump.
    const engine::Vec3 size(1 + scale.Evaluate(time));
    icon->SetLocalScale(size);
    iconUnlock->SetLocalScale(size);

    if (time > LockOpensAt) {
        icon->SetActive(false);
        // The open lock is visible only between the two thresholds. At an animSpeed of 0.5 it
        // appears after 1.4 seconds, the particles come at 1.8, and it is gone after 2.
        iconUnlock->SetActive(time <= 1);
    }
    if (time > PuffShowsAt) TrySetActive(particle, true);
}

void JunkDeleteAnimation::Describe(engine::Type<JunkDeleteAnimation>& type) {
    type.Field("curve", &JunkDeleteAnimation::curve)
        .Field("duration", &JunkDeleteAnimation::duration)
        .Field("arrowBool", &JunkDeleteAnimation::arrowBool)
        .Field("trash", &JunkDeleteAnimation::trash)
        .Field("arrow", &JunkDeleteAnimation::arrow)
        .Action("Activate", &JunkDeleteAnimation::Activate);
}

void JunkDeleteAnimation::OnFrame() {
    if (!activate) return;
    time += duration * engine::Time::Delta();
    // The curve has to fall to -1 for the pile to shrink to nothing.
    Object().SetLocalScale(engine::Vec3(1 + curve.Evaluate(time)));
    // The arrow goes after the first tenth of the progress, long before the trash does.
    if (time > ArrowGoesAt && arrowBool) TrySetActive(arrow, false);
    if (time > 1) TrySetActive(trash, false);
}
