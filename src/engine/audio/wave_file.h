#pragma once
#include <filesystem>
#include <span>

namespace engine {

/// Writes interleaved stereo at `audioSampleRate` as a WAV file of 32-bit floats, which keeps whatever lies beyond
/// full scale. Throws std::runtime_error when the file cannot be written.
void WriteWave(std::span<const float> stereo, const std::filesystem::path& file);

}  // namespace engine
