/*
 * Spreads and shrinks an object at fixed rates between a smallest and a largest scale. Two flags
 * choose the direction, and OnFrame clears them at the limits. OnStart makes the axes equal and
 * each step adds the same amount to all, so z alone can stand for the size.
 */
#include "core/props/splash_animation.h"

#include "engine/data/type.h"

namespace {

constexpr float SmallestScale = 0.2f;
constexpr float LargestScale = 2;
constexpr float SpreadPerSecond = 0.5f;
constexpr float ShrinkPerSecond = 0.6f;

}  // namespace

void SplashAnimation::Describe(engine::Type<SplashAnimation>& type) {
    type.Field("splash", &SplashAnimation::splash)
        .Action("SetStart", &SplashAnimation::SetStart)
        .Action("SetClean", &SplashAnimation::SetClean);
}

void SplashAnimation::OnStart() {
    splash->SetLocalScale(engine::Vec3(SmallestScale));
    // Both flags are cleared here, so a SetStart or SetClean made before OnStart has no effect.
    start = false;
    clean = false;
}

void SplashAnimation::OnFrame() {
    if (!splash) return;
    if (start) {
        clean = false;
        splash->SetActive(true);
    }

    const engine::Vec3 scale = splash->LocalScale();
    if (scale.z > LargestScale) start = false;
    // Only clean is cleared, so a puddle that has shrunk below the limit can still grow again when
    // start is set.
    if (scale.z < SmallestScale) {
        clean = false;
        splash->SetActive(false);
    }
    if (start || clean)
        splash->SetLocalScale(scale + engine::Time::Delta() * (start ? SpreadPerSecond : -ShrinkPerSecond));
}
