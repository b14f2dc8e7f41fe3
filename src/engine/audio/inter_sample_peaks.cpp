#include "engine/audio/inter_sample_peaks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// The Kaiser window's shape. Its ripples stay some 50 dB down, a fraction of what a level meter shows, and the
/// narrower the window the more of the band next to half the rate the points follow: there the wave swings on samples
/// far to each side, and a wider window reads dense treble short.
constexpr double windowShape = 5;

double Bessel(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

/// A sinc narrowed by a Kaiser window to `reach` samples on each side.
double Kernel(double offset, int reach) {
    const double share = offset / reach;
    if (std::abs(share) >= 1) return 0;
    const double sinc = offset == 0 ? 1 : std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
    return sinc * Bessel(windowShape * std::sqrt(1 - share * share)) / Bessel(windowShape);
}

/// By sample and then by point, so that all the points grow together, side by side. The first point is the later of
/// the two samples that the points lie between.
template <int Reach, int Points>
struct Weights {
    static constexpr int taps = 2 * Reach;

    std::array<std::array<float, Points>, taps> bySample{};
    float mostSwing = 0;

    Weights() {
        for (int point = 0; point < Points; ++point) {
            const double at = point == 0 ? Reach : Reach - 1 + static_cast<double>(point) / Points;
            double sum = 0, swing = 0;
            for (int i = 0; i < taps; ++i) sum += Kernel(at - i, Reach);
            // Each point keeps the level of a steady signal.
            for (int i = 0; i < taps; ++i) {
                bySample[i][point] = static_cast<float>(Kernel(at - i, Reach) / sum);
                swing += std::abs(bySample[i][point]);
            }
            mostSwing = std::max(mostSwing, static_cast<float>(swing));
        }
    }

    static const Weights& Get() {
        static const Weights weights;
        return weights;
    }
};

}  // namespace

template <int Reach, int Points>
void InterSamplePeaks<Reach, Points>::Take(float sample) {
    history[next] = history[next + taps] = sample;
    next = (next + 1) % taps;
}

template <int Reach, int Points>
float InterSamplePeaks<Reach, Points>::Highest() const {
    const auto& weights = Weights<Reach, Points>::Get();
    const float* latest = &history[next];  // The oldest first.
    std::array<float, Points> wave{};
    for (int i = 0; i < taps; ++i) {
        for (int point = 0; point < Points; ++point) wave[point] += weights.bySample[i][point] * latest[i];
    }
    float highest = 0;
    for (const float point : wave) highest = std::max(highest, std::abs(point));
    return highest;
}

template <int Reach, int Points>
float InterSamplePeaks<Reach, Points>::MostSwing() {
    return Weights<Reach, Points>::Get().mostSwing;
}

template class InterSamplePeaks<64, 8>;
template class InterSamplePeaks<256, 16>;

}  // namespace engine
