#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/decibels.h"
#include "engine/audio/score.h"

namespace engine {
namespace {

constexpr int window = static_cast<int>(Limiter::lookAhead * audioSampleRate);  ///< Frames.
/// Frames over which the lowest wanted gain counts: the look-ahead, the frame beyond it, so that a sample's gain also
/// covers the wave on its two sides, and the hold.
constexpr int lowsSpan = window + 1 + static_cast<int>(Limiter::hold * audioSampleRate);

/// Decibels kept under the ceiling for what the detector misses of dense treble, which swings on samples beyond its
/// reach, and for the swing that the moving gain itself adds between samples.
constexpr float margin = 0.5f;

const float releaseStep = 1 - std::exp(-1 / (Limiter::release * audioSampleRate));

}  // namespace

Limiter::Limiter(float ceiling)
    : delayed(static_cast<size_t>(Latency()) * audioChannels), lows(lowsSpan), recent(window, 1), recentSum(window) {
    SetCeiling(ceiling);
}

void Limiter::SetCeiling(float decibels) {
    ceilingGain = DecibelsToGain(decibels - margin);
    quiet = ceilingGain / LimiterPeaks::MostSwing();
}

int Limiter::Latency() {
    return LimiterPeaks::delay + window;
}

void Limiter::Process(std::span<float> stereo, float gain) {
    for (size_t i = 0; i + 1 < stereo.size(); i += audioChannels) {
        const float left = stereo[i] * gain, right = stereo[i + 1] * gain;
        detectors[0].Take(left);
        detectors[1].Take(right);
        // Most of the time nothing in the detectors' span is loud enough to reach the ceiling, and the cost of
        // working out the wave between the samples is saved.
        sinceLoud = std::max(std::abs(left), std::abs(right)) > quiet ? 0 : std::min(sinceLoud + 1, LimiterPeaks::taps);
        const float peak =
            sinceLoud < LimiterPeaks::taps ? std::max(detectors[0].Highest(), detectors[1].Highest()) : 0;
        const float smoothed = Smooth(GainFor(peak));

        // The detector is late by its delay, so the audio waits that long more than the look-ahead.
        const size_t slot = static_cast<size_t>(taken % Latency()) * audioChannels;
        stereo[i] = delayed[slot] * smoothed;
        stereo[i + 1] = delayed[slot + 1] * smoothed;
        delayed[slot] = left;
        delayed[slot + 1] = right;
        ++taken;
    }
}

float Limiter::GainFor(float peak) const {
    return peak > ceilingGain ? ceilingGain / peak : 1;
}

float Limiter::Smooth(float wanted) {
    const auto at = [this](size_t index) -> std::pair<long, float>& { return lows[(lowsFirst + index) % lows.size()]; };
    // The one that has left the span goes before the new one comes, which may need its slot.
    if (lowsCount > 0 && at(0).first <= taken - lowsSpan) {
        lowsFirst = (lowsFirst + 1) % lows.size();
        --lowsCount;
    }
    while (lowsCount > 0 && at(lowsCount - 1).second >= wanted) --lowsCount;
    at(lowsCount++) = {taken, wanted};
    const float lowest = at(0).second;

    // Letting up only by a share of the way keeps the gain below every minimum that it follows.
    released = lowest < released ? lowest : released + releaseStep * (lowest - released);
    const size_t slot = static_cast<size_t>(taken % window);
    recentSum += released - recent[slot];
    recent[slot] = released;
    return static_cast<float>(recentSum / window);
}

}  // namespace engine
