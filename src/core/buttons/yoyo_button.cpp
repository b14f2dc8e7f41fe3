/*
 * Pulses the object with an endless tween that swings away from its rest scale and back.
 * `initialScale` holds that rest scale, which enabling records and `Stop` restores. `playing`
 * keeps a second pulse from starting on top of the first.
 */
#include "core/buttons/yoyo_button.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"

void YoYoButton::Describe(engine::Type<YoYoButton>& type) {
    type.Base<ButtonAnimation>()
        .Field("amount", &YoYoButton::amount)
        .Field("time", &YoYoButton::time)
        .Field("relative", &YoYoButton::relative)
        .Field("playOnEnable", &YoYoButton::playOnEnable)
        .Field("delay", &YoYoButton::delay)
        .Field("ease", &YoYoButton::ease)
        .Field("timeIndependant", &YoYoButton::timeIndependant)
        .State("playing", &YoYoButton::playing)
        .Action("Stop", &YoYoButton::Stop)
        .Action("SetInitialScaleAndPlay", &YoYoButton::SetInitialScaleAndPlay);
}

void YoYoButton::OnCreate() {
    initialScale = Object().LocalScale();
}

void YoYoButton::OnEnable() {
    // Read again each time, so that a scale set while the component was disabled becomes the new
    // rest scale.
    initialScale = Object().LocalScale();
    if (playOnEnable) Play();
}

void YoYoButton::Play() {
    if (playing || !Object().IsActive()) return;
    // Clears the object's other tweens and puts it back to its rest scale, so that the pulse
    // starts from there.
    Stop();
    playing = true;
    // From a rest scale of 2, an `amount` of 1.05 pulses between 2 and 1.05, or between 2 and 3.05
    // with `relative`.
    engine::Tweens::Scale(Object(), engine::Vec3(amount), time)
        .SetRelative(relative)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Yoyo)
        .SetDelay(delay)
        .SetEase(ease)
        .SetRealTime(timeIndependant);
}

void YoYoButton::Stop() {
    playing = false;
    engine::Tweens::Kill(Object(), true);
    // Comes after the tweens are ended, so that whatever scale they leave behind is overwritten.
    Object().SetLocalScale(initialScale);
}

void YoYoButton::SetInitialScaleAndPlay(engine::Vec3 scale) {
    initialScale = scale;
    Play();
}
