#pragma once
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

/// Times are seconds of game time.
struct BlinkSettings {
    static void Describe(engine::Type<BlinkSettings>& type);

    engine::Ref<engine::MeshRenderer> targetMeshRenderer;
    engine::Color color{0, 1, 0, 1};
    float intensity = 0.5f;
    float inDuration = 0.3f;
    float outDuration = 0.3f;
    float waitTime = 0.3f;      ///< At full glow.
    float endDelayTime = 0.3f;  ///< In the dark.
};

/// Makes a mesh glow on and off, to draw the eye.
class Blinker : public engine::Component {
public:
    static void Describe(engine::Type<Blinker>& type);

    void StartBlink();
    /// The running cycle still fades out.
    void StopBlink() { canBlink = false; }
    /// Starts the cycles if blinking is allowed and none is running.
    void Blink();

private:
    engine::Routine Cycle();
    engine::Routine Fade(float fromIntensity, float toIntensity, float duration);

    BlinkSettings blinkSettings;
    bool canBlink = false;

    engine::RoutineHandle cycling;
};
