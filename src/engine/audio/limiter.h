#pragma once
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/inter_sample_peaks.h"

namespace engine {

/// Keeps interleaved stereo under a ceiling, the wave between the samples included, by turning it down just ahead of
/// each peak, holding it there and bringing it back up over a moment. Below the ceiling it changes nothing but the
/// timing.
class Limiter {
public:
    /// Seconds that it hears ahead, which is how long it takes to turn down. Shorter ones crackle on a kick.
    static constexpr float lookAhead = 0.005f;
    /// Seconds for which the gain stays as low as the last peak needed: one period of a 40 Hz bass. A held low note
    /// then keeps the gain steady from one peak to the next, where letting up between them would ripple it.
    static constexpr float hold = 0.025f;
    /// Seconds in which the gain comes two thirds of the way back up after the hold. Shorter ones make the music pump.
    static constexpr float release = 0.12f;

    /// Decibels of full scale.
    explicit Limiter(float ceiling);

    void SetCeiling(float decibels);
    /// Samples per channel by which the output is late.
    static int Latency();

    /// In place. `gain` is the master volume, as a factor, taken before the limit.
    void Process(std::span<float> stereo, float gain);

private:
    /// The gain that keeps a peak of this magnitude under the ceiling.
    float GainFor(float peak) const;
    /// The lowest gain wanted over the look-ahead and the hold, let up slowly and averaged over the look-ahead, so
    /// that it glides down in time for each peak.
    float Smooth(float wanted);

    float ceilingGain = 1;
    /// A sample above which might, with those around it, swing past the ceiling.
    float quiet = 1;
    std::array<LimiterPeaks, 2> detectors;
    int sinceLoud = 0;  ///< Frames, counted as far as the detectors' span.

    // Rings, each indexed by the frames taken so far.
    std::vector<float> delayed;                ///< Interleaved stereo, waiting for its gain.
    std::vector<std::pair<long, float>> lows;  ///< Rising from the front: the minima of the wanted gain in reach.
    size_t lowsFirst = 0, lowsCount = 0;
    std::vector<float> recent;  ///< The released gains over the look-ahead.
    double recentSum = 0;
    float released = 1;
    long taken = 0;
};

}  // namespace engine
