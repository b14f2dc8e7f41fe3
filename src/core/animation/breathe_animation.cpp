/*
 * Starts an endless back-and-forth scale tween, on request or from whichever of OnCreate and
 * OnStart matches executeOn, and ends it on Stop. Only Stop uses startScale, so a cycle need not
 * begin there.
 */
#include "core/animation/breathe_animation.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"

void BreatheAnimation::Describe(engine::Type<BreatheAnimation>& type) {
    type.Field("startScale", &BreatheAnimation::startScale)
        .Field("endScale", &BreatheAnimation::endScale)
        .Field("time", &BreatheAnimation::time)
        .Field("curve", &BreatheAnimation::curve)
        .Field("executeOn", &BreatheAnimation::executeOn)
        .Action("Play", &BreatheAnimation::Play)
        .Action("Stop", &BreatheAnimation::Stop);
}

void BreatheAnimation::OnCreate() {
    if (executeOn == ExecuteOnType::OnCreation) Play();
}

void BreatheAnimation::OnStart() {
    if (executeOn == ExecuteOnType::BeforeFirstFrame) Play();
}

void BreatheAnimation::Play() {
    engine::Tweens::Scale(Object(), endScale, time)
        .SetEase(curve)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo);
}

void BreatheAnimation::Stop() {
    engine::Tweens::Kill(Object(), true);
    // This follows the kill so that it overwrites whatever scale the tweens left behind.
    Object().SetLocalScale(startScale);
}
