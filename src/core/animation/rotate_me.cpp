/*
 * Builds the turn as a tween sequence on the object. When the component starts, `Play` waits out
 * the initial delay and then calls `Animate`, which can also be called directly to skip that wait.
 */
#include "core/animation/rotate_me.h"

#include "engine/data/type.h"

namespace Tweens = engine::Tweens;

void RotateMe::Describe(engine::Type<RotateMe>& type) {
    type.Field("easing", &RotateMe::easing)
        .Field("loop", &RotateMe::loop)
        .Field("loopType", &RotateMe::loopType)
        .Field("setFrom", &RotateMe::setFrom)
        .Field("rotateFrom", &RotateMe::rotateFrom)
        .Field("rotateTo", &RotateMe::rotateTo)
        .Field("time", &RotateMe::time)
        .Field("autostart", &RotateMe::autostart)
        .Field("ignoreTimescale", &RotateMe::ignoreTimescale)
        .Field("initialDelay", &RotateMe::initialDelay)
        .Field("delay", &RotateMe::delay)
        .Action("Play", &RotateMe::Play)
        .Action("Animate", &RotateMe::Animate);
}

void RotateMe::OnStart() {
    if (autostart) Play();
}

void RotateMe::Play() {
    // This wait runs in real time even when `ignoreTimescale` is off, since that flag governs the
    // sequence alone.
    Tweens::DelayedCall(this, initialDelay, [this] { Animate(); }).SetRealTime();
}

void RotateMe::Animate() {
    if (setFrom) Object().SetLocalEulerAngles(rotateFrom);
    // The rest belongs to the sequence, so it repeats with it: with a `time` of 0.5 and a `delay`
    // of 1, a turn starts every 1.5 seconds.
    Tweens::Sequence(Object())
        .Append(Tweens::LocalRotate(Object(), rotateTo, time, engine::RotateMode::Beyond360).SetEase(easing))
        .AppendInterval(delay)
        .SetLoops(loop ? engine::Tween::Forever : 1, loopType)
        .SetRealTime(ignoreTimescale);
}
