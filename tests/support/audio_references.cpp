#include "support/audio_references.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;  // The game's, written out so that nothing here comes from the code under test.
/// Points worked out for each sample, the first of them on it.
constexpr int points = 32;
/// The recording is rebuilt a block at a time, each block as if it repeated for ever. Only its middle is kept, this
/// far from its ends, where what the repeat puts in place of the rest of the recording has died down to a hundredth of
/// a decibel even for a steady tone at the very top of the band, which swings on samples farthest away.
constexpr size_t blockLength = 16384;
constexpr size_t margin = blockLength / 4;
/// Samples at each end of the recording that are left out: a wave cut off there rings as a peak that nobody hears.
constexpr size_t edge = 64;

using Spectrum = std::vector<std::complex<double>>;

/// In place, unscaled; `sign` -1 forward and +1 back. `values` has a power of two in size.
void Transform(Spectrum& values, int sign) {
    const size_t size = values.size();
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(values[i], values[j]);
    }
    for (size_t half = 1; half < size; half *= 2) {
        // Each from its own angle rather than by repeated turns, which would drift over a long transform.
        std::vector<std::complex<double>> turns(half);
        for (size_t k = 0; k < half; ++k) turns[k] = std::polar(1.0, sign * std::numbers::pi * k / half);
        for (size_t start = 0; start < size; start += 2 * half) {
            for (size_t k = 0; k < half; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + half] * turns[k];
                values[start + k] = even + odd;
                values[start + k + half] = even - odd;
            }
        }
    }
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

double ReferencePeak(std::span<const float> stereo) {
    // Silence before and after, as a converter plays the recording, so that every sample lies in some block's middle.
    const size_t frames = stereo.size() / 2;
    const size_t paddedFrames = std::max<size_t>(frames + 2 * margin, blockLength);
    std::vector<float> padded(2 * paddedFrames);
    std::ranges::copy(stereo, padded.begin() + 2 * margin);
    // Both channels at once, one as the real part and one as the imaginary: each rebuilds on its own part.
    Spectrum block(blockLength), fine(blockLength * points);
    double highest = 0;
    const auto rebuild = [&](size_t first) {
        for (size_t i = 0; i < blockLength; ++i) block[i] = {padded[2 * (first + i)], padded[2 * (first + i) + 1]};
        Transform(block, -1);
        // The same frequencies, with nothing above them, spread over `points` times as many samples. The one at
        // half the rate is shared between its two signs, as a real wave has it.
        std::ranges::fill(fine, 0);
        const size_t half = blockLength / 2;
        for (size_t k = 0; k < half; ++k) fine[k] = block[k];
        for (size_t k = half + 1; k < blockLength; ++k) fine[fine.size() - blockLength + k] = block[k];
        fine[half] = fine[fine.size() - half] = block[half] / 2.0;
        Transform(fine, 1);
        // Within the recording, and clear of its cut ends.
        const size_t from = std::max<size_t>(first + margin, margin + edge) * points;
        const size_t to =
            std::min<size_t>(first + blockLength - margin, margin + frames - std::min(frames, edge)) * points;
        for (size_t at = from; at < to; ++at) {
            const std::complex<double> both = fine[at - first * points] / static_cast<double>(blockLength);
            highest = std::max({highest, std::abs(both.real()), std::abs(both.imag())});
        }
    };
    for (size_t first = 0; first + blockLength < paddedFrames; first += blockLength - 2 * margin) rebuild(first);
    rebuild(paddedFrames - blockLength);  // The last block ends with the padding, so that nothing is left out.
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
