#pragma once
#include <cstdint>
#include <span>

#include "core/haptics/vibration.h"

namespace Drimsel::Vibrations {

/// Turns kinds of feedback into patterns for the `engine::Vibrator`. The game goes through `Vibration`, which
/// respects the player's setting.
class VibrationManager {
public:
    // Milliseconds.
    static constexpr std::int64_t LightDuration = 30;
    static constexpr std::int64_t MediumDuration = 40;
    static constexpr std::int64_t HeavyDuration = 80;

    // From 1 to 255.
    static constexpr int LightAmplitude = 60;
    static constexpr int MediumAmplitude = 120;
    static constexpr int HeavyAmplitude = 255;

    /// As a repeat index: play the pattern once.
    static constexpr int noRepeat = -1;

    static void Haptic(HapticTypes type, bool fallback);
    static void Vibrate(std::int64_t milliseconds = MediumDuration);

    /// A motor without amplitude control runs at full strength.
    static void AndroidVibrate(std::int64_t milliseconds, int amplitude = HeavyAmplitude);
    /// A motor without amplitude control ignores `amplitudes`, as in the overload below.
    static void AndroidVibrate(std::span<const std::int64_t> timings, std::span<const int> amplitudes, int repeat);
    /// The timings alternate between off and on, starting with off.
    static void AndroidVibrate(std::span<const std::int64_t> timings, int repeat);
    static void AndroidCancelVibrations();

    /// Maps `x` from the range `a` to `b` onto the range `c` to `d`.
    static constexpr float Remap(float x, float a, float b, float c, float d) {
        return c + (x - a) * (d - c) / (b - a);
    }
};

}  // namespace Drimsel::Vibrations
