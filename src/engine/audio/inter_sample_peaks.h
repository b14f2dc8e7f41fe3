#pragma once
#include <array>

namespace engine {

/// Follows one channel `Points` times over between its samples, as a converter rebuilds the wave, and tells how high
/// it swings: a loud wave can swing past the samples themselves, and past full scale, where the speaker clips it.
/// `Reach` is how many samples on each side of a point shape the wave there. Dense treble swings on the sum of many,
/// and a short reach reads it a decibel short.
template <int Reach, int Points>
class InterSamplePeaks {
public:
    /// Samples by which the answer lags: the wave between two samples is known once this many more have come.
    static constexpr int delay = Reach - 1;
    /// Samples that it takes in before its answers hold: until then, it takes the wave to have been silent.
    static constexpr int taps = 2 * Reach;

    /// Takes the next sample and gives the highest magnitude from the sample before the one `delay` back to that one.
    float Push(float sample) {
        Take(sample);
        return Highest();
    }
    /// `Push` in two halves, for a caller that knows when the answer cannot matter: most of the cost is the answer.
    void Take(float sample);
    float Highest() const;

    /// The most that the wave between samples can swing past the largest of the `taps` latest, as a factor.
    static float MostSwing();

private:
    /// Each sample twice, `taps` apart, so that the latest `taps` always lie in a row.
    std::array<float, 2 * taps> history{};
    int next = 0;
};

/// What the limiter listens with, for every sample of the mix.
using LimiterPeaks = InterSamplePeaks<64, 8>;
/// What a meter reads with, where the cost matters less than what it might miss of what the limiter let through: to a
/// tenth of a decibel of the wave that a converter rebuilds, dense treble included.
using MeterPeaks = InterSamplePeaks<256, 16>;

}  // namespace engine
