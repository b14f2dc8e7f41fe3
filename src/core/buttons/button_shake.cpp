#include "core/buttons/button_shake.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"

namespace {

constexpr float RestSeconds = 30;
constexpr float ShakeSeconds = 0.15f;
constexpr float ShakeDegrees = 5;
constexpr int Vibrato = 10;

}  // namespace

void ButtonShake::Describe(engine::Type<ButtonShake>& type) {
    type.Base<ButtonAnimation>().Action("Stop", &ButtonShake::Stop);
}

void ButtonShake::Play() {
    if (playing || !Object().IsActive()) return;
    playing = true;
    restRotation = Object().LocalRotation();
    engine::Tweens::Sequence(Object())
        .AppendInterval(RestSeconds)
        .Append(engine::Tweens::ShakeRotation(Object(), engine::Forward * ShakeDegrees, ShakeSeconds, Vibrato))
        .SetLoops(engine::Tween::Forever);
}

void ButtonShake::Stop() {
    engine::Tweens::Kill(Object(), true);
    // An endless tween has no end to jump to, so a stop in mid-shake would leave the button askew.
    if (std::exchange(playing, false)) Object().SetLocalRotation(restRotation);
}
