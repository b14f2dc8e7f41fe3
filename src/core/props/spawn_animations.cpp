/*
 * Plays three spawn animations that advance a progress value and turn a curve into a scale. The
 * first two subtract the curve from the authored scale, which OnStart must record before anything
 * is hidden; the third uses the curve as the scale itself. In each, the activate flag ends the
 * work once progress has passed 1.
 */
#include "core/props/spawn_animations.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"

using SceneObjectExt::TrySetActive;

void SpawnAnim::Describe(engine::Type<SpawnAnim>& type) {
    type.Field("curve", &SpawnAnim::curve)
        .Field("animSpeed", &SpawnAnim::animSpeed)
        .Field("startDelay", &SpawnAnim::startDelay)
        .Field("stand", &SpawnAnim::stand)
        .Field("border_1", &SpawnAnim::border1)
        .Field("border_2", &SpawnAnim::border2)
        .Field("borders", &SpawnAnim::borders)
        .Action("SpawnInstant", &SpawnAnim::SpawnInstant);
}

void SpawnAnim::OnStart() {
    // A level that is loaded with the stand already built has skipped the animation by now.
    if (!activate || !stand) return;
    time = -startDelay;
    // The scale has to be read before the next line sets it to zero, as SpawnInstant and each step
    // rely on it.
    startScale = stand->LocalScale();
    stand->SetLocalScale(engine::Zero);
    ShowBorders(false);
}

void SpawnAnim::OnPhysicsStep() {
    if (!activate || !stand) return;
    time += animSpeed * engine::Time::Delta();
    // The same amount comes off each axis: an authored scale of 2 and a curve value of 0.5 give
    // 1.5. The curve should end at 0, because the last value written here is the one that stays.
    stand->SetLocalScale(startScale.value() - curve.Evaluate(time));
    if (time > 1) {
        ShowBorders(true);
        activate = false;
    }
}

void SpawnAnim::SpawnInstant() {
    activate = false;
    // Without a startScale, OnStart has not hidden the stand, so there is nothing to put back. The
    // cleared activate then makes a later OnStart leave it alone.
    if (startScale) stand->SetLocalScale(*startScale);
    ShowBorders(true);
}

void SpawnAnim::ShowBorders(bool show) {
    for (const auto& border : borders) TrySetActive(border, show);
    TrySetActive(border1, show);
    TrySetActive(border2, show);
}

void InteractSpawnAnim::Describe(engine::Type<InteractSpawnAnim>& type) {
    type.Field("curve", &InteractSpawnAnim::curve)
        .Field("animSpeed", &InteractSpawnAnim::animSpeed)
        .Field("stand", &InteractSpawnAnim::stand);
}

void InteractSpawnAnim::OnStart() {
    // Read before the object is hidden: when stand is this same object, the other order would
    // record a scale of zero.
    startScale = stand->LocalScale();
    Object().SetLocalScale(engine::Zero);
}

void InteractSpawnAnim::OnPhysicsStep() {
    if (!activate || !stand) return;
    time += animSpeed * engine::Time::Delta();
    stand->SetLocalScale(startScale - curve.Evaluate(time));
    // Checked after the scale is written, so the step that passes 1 still applies the curve's end
    // value.
    activate = time <= 1;
}

void ObjectSpawnAnim::Describe(engine::Type<ObjectSpawnAnim>& type) {
    type.Field("curve", &ObjectSpawnAnim::curve)
        .Field("duration", &ObjectSpawnAnim::duration)
        .Field("stand", &ObjectSpawnAnim::stand)
        .Action("Activate", &ObjectSpawnAnim::Activate);
}

void ObjectSpawnAnim::OnFrame() {
    constexpr float StandShowsAt = 0.05f;

    if (!activate) return;
    time += duration * engine::Time::Delta();
    activate = time <= 1;
    // The final step sets a scale of exactly 1, whatever value the curve ends on. The authored
    // scale plays no part.
    Object().SetLocalScale(activate ? engine::Vec3(curve.Evaluate(time)) : engine::One);
    // With a duration of 0.5, the stand appears after about a tenth of a second.
    if (time > StandShowsAt) TrySetActive(stand, true);
}
