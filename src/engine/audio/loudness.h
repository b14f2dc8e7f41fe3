#pragma once
#include <optional>
#include <span>

namespace engine {

/// How loud interleaved stereo at `audioSampleRate` sounds over its whole length, in LUFS: weighted as the ear hears,
/// in blocks of 400 ms, without the blocks that are near silence or far below the rest. Empty when all of it is.
/// A sine of amplitude A on both channels reads 20 log10 A.
std::optional<double> IntegratedLoudness(std::span<const float> stereo);

/// The highest magnitude that the wave reaches, between samples too, in decibels of full scale (dBTP). Between them
/// only where the samples around are in the recording, so that its cut ends do not count. Empty for silence.
std::optional<double> TruePeak(std::span<const float> stereo);

}  // namespace engine
