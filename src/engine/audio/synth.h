#pragma once
#include <random>
#include <span>

#include "engine/audio/score.h"

namespace engine {

/// Seconds that the reverb is given to die away.
inline constexpr float reverbTail = 0.9f;

/// Adds one layer of one note to the start of `mono`, as far as it fits.
void AddStroke(std::span<float> mono, const Oscillator& oscillator, const Score::Stroke& stroke,
               std::minstd_rand& noise);

/// Adds the sound of a small room to interleaved stereo.
void AddReverb(std::span<float> stereo, float amount);

}  // namespace engine
