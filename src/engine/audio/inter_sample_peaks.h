#pragma once
#include <array>

namespace engine {

/// Follows one channel four times over between its samples, as a converter rebuilds the wave, and tells how high it
/// swings: a loud wave can swing past the samples themselves, and past full scale, where the speaker clips it.
class InterSamplePeaks {
public:
    /// Samples by which the answer lags: the wave between two samples is known once this many more have come.
    static constexpr int delay = 5;

    /// Takes the next sample and gives the highest magnitude from the sample before the one `delay` back to that one.
    float Push(float sample);

private:
    static constexpr int taps = 2 * (delay + 1);

    std::array<float, taps> history{};  ///< The newest last.
};

}  // namespace engine
