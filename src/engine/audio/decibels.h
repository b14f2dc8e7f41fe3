#pragma once
#include <cmath>

namespace engine {

/// The bottom of every fader.
inline constexpr float silentDecibels = -80;

/// Exactly 0 at `silentDecibels` and below.
inline float DecibelsToGain(float decibels) {
    return decibels <= silentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace engine
