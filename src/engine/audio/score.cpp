/*
 * Renders a score into one stereo buffer. Tracks are synthesised in mono and panned in, then come
 * reverb, folding and scaling. Folding after the reverb carries its tail into the loop's start,
 * and scaling last takes in what folding piled up.
 */
#include "engine/audio/score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/decibels.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * audioSampleRate));
}

/// Samples per channel until everything has died away.
size_t RingingLength(const Score& score) {
    double end = 0;
    for (const Score::Track& track : score.tracks) {
        for (const Score::Stroke& stroke : track.strokes) {
            for (const Oscillator& layer : track.oscillators)
                end = std::max(end, stroke.start + layer.Length(stroke.held));
        }
    }
    // At least a whole loop, because FoldIntoLoop is meant only to shorten.
    return ToSamples(std::max(score.loopLength, end + (score.reverb > 0 ? reverbTail : 0)));
}

void AddTrack(std::span<float> stereo, const Score::Track& track, std::minstd_rand& noise, std::stop_token stop) {
    std::vector<float> mono(stereo.size() / audioChannels);
    for (const Score::Stroke& stroke : track.strokes) {
        if (stop.stop_requested()) throw RenderStopped();
        const auto from = std::span(mono).subspan(std::min(mono.size(), ToSamples(stroke.start)));
        for (const Oscillator& layer : track.oscillators) AddStroke(from, layer, stroke, noise);
    }
    // Equal power: the centre gives both sides cos 45° = 0.707, and the squares of the two gains
    // add up to 1 at every pan.
    const float angle = (std::clamp(track.pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
    const float left = std::cos(angle), right = std::sin(angle);
    for (size_t i = 0; i < mono.size(); ++i) {
        stereo[audioChannels * i] += mono[i] * left;
        stereo[audioChannels * i + 1] += mono[i] * right;
    }
}

void FoldIntoLoop(std::vector<float>& samples, size_t length) {
    // `length` counts both channels and so is even, which keeps left on left.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Normalise(std::span<float> samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace

int Score::SampleCount() const {
    return static_cast<int>(loopLength > 0 ? ToSamples(loopLength) : RingingLength(*this));
}

std::vector<float> Score::Render(std::stop_token stop) const {
    std::vector<float> samples(RingingLength(*this) * audioChannels);
    // Default seeding makes renders repeatable. One generator runs through the tracks in turn, so
    // reordering them can change their noise.
    std::minstd_rand noise;
    for (const Track& track : tracks) AddTrack(samples, track, noise, stop);
    // AddTrack looks only before each stroke, so a stop during the last one is caught here.
    if (stop.stop_requested()) throw RenderStopped();
    if (reverb > 0) AddReverb(samples, reverb);
    if (const size_t loop = ToSamples(loopLength); loop > 0) FoldIntoLoop(samples, loop * audioChannels);
    // Capped at full scale, which Recording's conversion to 16 bits relies on.
    Normalise(samples, DecibelsToGain(std::min(peak, 0.0f)));
    return samples;
}

}  // namespace engine
