#include "engine/audio/inter_sample_peaks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int phases = 4;

/// A sinc narrowed by a Kaiser window, whose ripples are well below what a level meter shows.
double Kernel(double offset, double halfWidth) {
    constexpr double beta = 6;
    const auto bessel = [](double x) {
        double sum = 1, term = 1;
        for (int k = 1; k < 30; ++k) {
            term *= (x / (2 * k)) * (x / (2 * k));
            sum += term;
        }
        return sum;
    };
    const double reach = offset / halfWidth;
    if (std::abs(reach) >= 1) return 0;
    const double sinc = offset == 0 ? 1 : std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
    return sinc * bessel(beta * std::sqrt(1 - reach * reach)) / bessel(beta);
}

template <int taps>
struct Coefficients {
    /// For the points a quarter, a half and three quarters of the way between the two middle samples of the history.
    std::array<std::array<float, taps>, phases - 1> between{};

    Coefficients() {
        const int middle = taps / 2;  // The later of the two samples.
        for (int phase = 1; phase < phases; ++phase) {
            const double at = middle - 1 + static_cast<double>(phase) / phases;
            double sum = 0;
            for (int i = 0; i < taps; ++i) sum += Kernel(at - i, taps / 2.0);
            // Each point keeps the level of a steady signal.
            for (int i = 0; i < taps; ++i) between[phase - 1][i] = static_cast<float>(Kernel(at - i, taps / 2.0) / sum);
        }
    }
};

}  // namespace

float InterSamplePeaks::Push(float sample) {
    static const Coefficients<taps> coefficients;
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = sample;

    float highest = std::abs(history[taps / 2]);
    for (const auto& weights : coefficients.between) {
        float point = 0;
        for (int i = 0; i < taps; ++i) point += weights[i] * history[i];
        highest = std::max(highest, std::abs(point));
    }
    return highest;
}

}  // namespace engine
