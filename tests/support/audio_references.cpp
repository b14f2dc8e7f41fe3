#include "support/audio_references.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;  // The game's, written out so that nothing here comes from the code under test.
constexpr int points = 32;
constexpr double windowShape = 10;

double Bessel(double x) {
    double sum = 1, term = 1;
    for (int k = 1; k < 60; ++k) {
        term *= (x / (2 * k)) * (x / (2 * k));
        sum += term;
    }
    return sum;
}

/// `weights[i][point]` takes sample i of the reach to the point that far past the middle one.
std::vector<std::array<double, points>> Weights(int reach) {
    std::vector<std::array<double, points>> weights(2 * reach);
    for (int i = 0; i < 2 * reach; ++i) {
        for (int point = 0; point < points; ++point) {
            const double offset = reach - 1 - i + static_cast<double>(point) / points;
            const double share = offset / reach;
            const double sinc = offset == 0 ? 1 : std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
            weights[i][point] = std::abs(share) >= 1
                                    ? 0
                                    : sinc * Bessel(windowShape * std::sqrt(1 - share * share)) / Bessel(windowShape);
        }
    }
    return weights;
}

/// Goertzel's recurrence, over the left channel.
double Power(std::span<const float> stereo, double hertz) {
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double last = 0, before = 0;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        const double next = stereo[i] + coefficient * last - before;
        before = last;
        last = next;
    }
    return last * last + before * before - coefficient * last * before;
}

}  // namespace

double ReferencePeak(std::span<const float> stereo, int reach) {
    const auto weights = Weights(reach);
    // Bounds, so that most points need not be worked out: none swings past its samples weighted by the largest
    // weight that each has for any point.
    std::vector<double> largest(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        for (const double weight : weights[i]) largest[i] = std::max(largest[i], std::abs(weight));
    }
    double highest = 0;
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<double> wave;
        for (size_t i = channel; i < stereo.size(); i += 2) wave.push_back(stereo[i]);
        for (size_t first = 0; first + weights.size() <= wave.size(); ++first) {
            const double* samples = &wave[first];
            double bound = 0;
            for (size_t i = 0; i < weights.size(); ++i) bound += largest[i] * std::abs(samples[i]);
            if (bound <= highest) continue;
            std::array<double, points> sums{};
            for (size_t i = 0; i < weights.size(); ++i) {
                for (int point = 0; point < points; ++point) sums[point] += weights[i][point] * samples[i];
            }
            for (const double sum : sums) highest = std::max(highest, std::abs(sum));
        }
    }
    return 20 * std::log10(highest);
}

double HarmonicDistortion(std::span<const float> stereo, double hertz) {
    double harmonics = 0;
    for (int multiple = 2; multiple * hertz < rate / 2.0; ++multiple) harmonics += Power(stereo, multiple * hertz);
    return 10 * std::log10(harmonics / Power(stereo, hertz));
}

double ToneLevel(std::span<const float> stereo, double hertz) {
    const double frames = stereo.size() / 2.0;
    return 20 * std::log10(2 * std::sqrt(Power(stereo, hertz)) / frames);
}
