/*
 * Drives two curve animations, one on an object's scale and one on its position. Both add the
 * curve's value to a pose recorded in OnStart, so errors do not build up from step to step. The
 * first waits for StartAnim and can be played again; the second plays once by itself.
 */
#include "core/props/engine_animations.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"

using SceneObjectExt::TrySetActive;

void EngineCraftAnim::Describe(engine::Type<EngineCraftAnim>& type) {
    type.Field("scaleAimn", &EngineCraftAnim::scaleAimn)
        .Field("animSpeed", &EngineCraftAnim::animSpeed)
        .Field("particle", &EngineCraftAnim::particle)
        .Action("StartAnim", &EngineCraftAnim::StartAnim);
}

void EngineCraftAnim::OnStart() {
    TrySetActive(particle, false);
    startScale = Object().LocalScale();
    start = false;
}

void EngineCraftAnim::OnPhysicsStep() {
    // A curve value of 0.3 adds 0.3 to x, 0.9 to y and 0.2 to z.
    constexpr engine::Vec3 StretchPerAxis{1, 3, 1 / 1.5f};

    if (start) {
        time += animSpeed * engine::Time::Delta();
        start = time < 1;
        // Resetting before the curve is read makes the last step show the value at 0, which is
        // also the resting pose. StartAnim during a run changes nothing, as start is already true.
        if (!start) time = 0;
        TrySetActive(particle, start);
    }
    Object().SetLocalScale(startScale + StretchPerAxis * scaleAimn.Evaluate(time));
}

void EnginePartsAnim::Describe(engine::Type<EnginePartsAnim>& type) {
    type.Field("curveAimn", &EnginePartsAnim::curveAimn)
        .Field("xFactor", &EnginePartsAnim::xFactor)
        .Field("yFactor", &EnginePartsAnim::yFactor)
        .Field("zFactor", &EnginePartsAnim::zFactor)
        .Field("animSpeed", &EnginePartsAnim::animSpeed)
        .Field("particle", &EnginePartsAnim::particle)
        .Field("startDelay", &EnginePartsAnim::startDelay);
}

void EnginePartsAnim::OnStart() {
    startPos = Object().LocalPosition();
    // With a startDelay of 1 and an animSpeed of 0.5, progress reaches 0 after two seconds.
    time = -startDelay;
}

void EnginePartsAnim::OnFrame() {
    if (time <= 1) time += animSpeed * engine::Time::Delta();
    if (time > 1) TrySetActive(particle, true);
    // This is written every frame, even after the end, so the part stays at the curve's final
    // offset and other changes to its local position are overwritten.
    Object().SetLocalPosition(startPos + engine::Vec3(xFactor, yFactor, zFactor) * curveAimn.Evaluate(time));
}
