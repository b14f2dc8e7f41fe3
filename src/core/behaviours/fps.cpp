/*
 * Uses `fps` first as the target rate and then as the running average on the label.
 */
#include "core/behaviours/fps.h"

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/widgets/text.h"

namespace Core {

void Fps::Describe(engine::Type<Fps>& type) {
    type.Field("text", &Fps::text).Field("fps", &Fps::fps);
}

void Fps::OnCreate() {
    engine::Screen::SetVerticalSync(false);
    engine::Screen::SetTargetFrameRate(static_cast<int>(fps));
}

void Fps::OnLateFrame() {
    constexpr float SmoothingSeconds = 0.5f;

    const float seconds = engine::Time::RealDelta();
    // A frame of no length would mean dividing by zero.
    if (seconds <= 0) return;
    // Longer frames weigh more: one of 0.5 seconds has a weight of one half and takes an average
    // of 60 to 31.
    fps = engine::Lerp(fps, 1 / seconds, seconds / (seconds + SmoothingSeconds));
    if (text) text->SetText(std::to_string(engine::RoundToInt(fps)) + " fps");
}

}  // namespace Core
