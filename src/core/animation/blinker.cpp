/*
 * Runs one looping routine that fades a mesh's emission colour up, holds it, fades it down and
 * rests. canBlink decides whether another round follows, and the cycling handle keeps Blink from
 * starting a second routine over the same material.
 */
#include "core/animation/blinker.h"

#include "core/helpers/shader_hash.h"
#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"

void BlinkSettings::Describe(engine::Type<BlinkSettings>& type) {
    type.Field("targetMeshRenderer", &BlinkSettings::targetMeshRenderer)
        .Field("color", &BlinkSettings::color)
        .Field("intensity", &BlinkSettings::intensity)
        .Field("inDuration", &BlinkSettings::inDuration)
        .Field("outDuration", &BlinkSettings::outDuration)
        .Field("waitTime", &BlinkSettings::waitTime)
        .Field("endDelayTime", &BlinkSettings::endDelayTime);
}

void Blinker::Describe(engine::Type<Blinker>& type) {
    type.Field("blinkSettings", &Blinker::blinkSettings)
        .Field("canBlink", &Blinker::canBlink)
        .Action("StartBlink", &Blinker::StartBlink)
        .Action("StopBlink", &Blinker::StopBlink)
        .Action("Blink", &Blinker::Blink);
}

void Blinker::StartBlink() {
    canBlink = true;
    Blink();
}

void Blinker::Blink() {
    if (!cycling) cycling = Start(Cycle());
}

engine::Routine Blinker::Cycle() {
    // The loop tests this only between rounds, so clearing canBlink midway lets the hold and the
    // fade to 0 finish. Setting it again before the next test carries on in the same routine.
    while (canBlink) {
        blinkSettings.targetMeshRenderer->OwnMaterial()->EnableKeyword(ShaderHash::EMISSION_KEYWORD);
        co_await Fade(0, blinkSettings.intensity, blinkSettings.inDuration);
        co_await engine::Seconds(blinkSettings.waitTime);
        co_await Fade(blinkSettings.intensity, 0, blinkSettings.outDuration);
        if (canBlink) co_await engine::Seconds(blinkSettings.endDelayTime);
    }
}

engine::Routine Blinker::Fade(float fromIntensity, float toIntensity, float duration) {
    for (float t = 0; t < 1;) {
        // A duration of zero or less reaches the end in one step and avoids dividing by zero.
        // Otherwise, 0.5 seconds at 0.125 a frame gives t = 0.25, 0.5, 0.75 and 1.
        t += duration > 0 ? engine::Time::Delta() / duration : 1;
        const engine::Color glow = blinkSettings.color * engine::Lerp(fromIntensity, toIntensity, t);
        blinkSettings.targetMeshRenderer->OwnMaterial()->SetColor(ShaderHash::EMISSION_COLOR, glow);
        co_await engine::NextFrame{};
    }
}
