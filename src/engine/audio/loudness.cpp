#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

#include "engine/audio/inter_sample_peaks.h"
#include "engine/audio/score.h"

namespace engine {
namespace {

/// One second-order section, in direct form.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

/// The head's effect on what reaches the ear: about 4 dB more above 2 kHz.
Biquad HeadShelf(double rate) {
    constexpr double corner = 1681.974450955533, boost = 3.999843853973347, q = 0.7071752369554196;
    constexpr double bandShare = 0.4996667741545416;
    const double k = std::tan(std::numbers::pi * corner / rate);
    const double high = std::pow(10.0, boost / 20), band = std::pow(high, bandShare);
    const double a0 = 1 + k / q + k * k;
    return {.b0 = (high + band * k / q + k * k) / a0,
            .b1 = 2 * (k * k - high) / a0,
            .b2 = (high - band * k / q + k * k) / a0,
            .a1 = 2 * (k * k - 1) / a0,
            .a2 = (1 - k / q + k * k) / a0};
}

/// The ear's weak hold on the lowest notes.
Biquad BassCut(double rate) {
    constexpr double corner = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * corner / rate);
    const double a0 = 1 + k / q + k * k;
    return {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = 2 * (k * k - 1) / a0, .a2 = (1 - k / q + k * k) / a0};
}

/// Offsets the weighting's gain at 1 kHz, so that a tone reads its level.
constexpr double weightingOffset = -0.691;
constexpr double silenceGate = -70;   ///< LUFS.
constexpr double relativeGate = -10;  ///< LU below the loudness of the blocks above the silence gate.

double Loudness(double meanSquare) {
    return weightingOffset + 10 * std::log10(meanSquare);
}

}  // namespace

std::optional<double> IntegratedLoudness(std::span<const float> stereo) {
    constexpr size_t block = audioSampleRate * 4 / 10, hop = block / 4;
    const size_t frames = stereo.size() / audioChannels;

    // The weighted energy of each hop, both channels summed.
    std::vector<double> hops(frames / hop);
    for (int channel = 0; channel < audioChannels; ++channel) {
        Biquad shelf = HeadShelf(audioSampleRate), cut = BassCut(audioSampleRate);
        for (size_t i = 0; i < hops.size() * hop; ++i) {
            const double weighted = cut.Process(shelf.Process(stereo[i * audioChannels + channel]));
            hops[i / hop] += weighted * weighted;
        }
    }

    constexpr size_t hopsPerBlock = block / hop;
    std::vector<double> blocks;
    for (size_t first = 0; first + hopsPerBlock <= hops.size(); ++first) {
        const double energy = std::accumulate(hops.begin() + first, hops.begin() + first + hopsPerBlock, 0.0);
        if (const double meanSquare = energy / block; Loudness(meanSquare) > silenceGate) blocks.push_back(meanSquare);
    }
    if (blocks.empty()) return std::nullopt;

    const double gate = Loudness(std::reduce(blocks.begin(), blocks.end()) / blocks.size()) + relativeGate;
    double sum = 0;
    size_t counted = 0;
    for (double meanSquare : blocks) {
        if (Loudness(meanSquare) > gate) sum += meanSquare, ++counted;
    }
    return Loudness(sum / counted);
}

std::optional<double> TruePeak(std::span<const float> stereo) {
    float highest = 0;
    for (int channel = 0; channel < audioChannels; ++channel) {
        MeterPeaks peaks;
        int taken = 0;
        int sinceLoud = 0;  // Samples since one that might swing, with those around it, past the highest so far.
        for (size_t i = channel; i < stereo.size(); i += audioChannels) {
            const float sample = std::abs(stereo[i]);
            highest = std::max(highest, sample);
            peaks.Take(stereo[i]);
            sinceLoud = sample * MeterPeaks::MostSwing() > highest ? 0 : sinceLoud + 1;
            // Until the detector is full, it takes silence to come before the recording, and a wave cut off at its
            // start would ring as a peak that nobody hears.
            if (++taken >= MeterPeaks::taps && sinceLoud < MeterPeaks::taps)
                highest = std::max(highest, peaks.Highest());
        }
    }
    if (highest == 0) return std::nullopt;
    return 20 * std::log10(static_cast<double>(highest));
}

}  // namespace engine
