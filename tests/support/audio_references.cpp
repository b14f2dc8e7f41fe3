#include "support/audio_references.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

constexpr int rate = 44100;  // The game's, written out so that nothing here comes from the code under test.
/// Points worked out for each sample, the first of them on it.
constexpr int points = 32;
/// The recording is rebuilt a block at a time, each block as if it repeated for ever. Only its middle is kept, this
/// far from its ends, where what the repeat puts in place of the rest of the recording has died down to a few
/// thousandths of a decibel.
constexpr int blockLength = 4096;
constexpr int margin = blockLength / 4;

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
    const size_t frames = stereo.size() / 2;
    const size_t length = std::min<size_t>(blockLength, std::bit_floor(frames));
    const size_t kept = std::min<size_t>(margin, length / 4);
    // Both channels at once, one as the real part and one as the imaginary: each rebuilds on its own part.
    Spectrum block(length), fine(length * points);
    double highest = 0;
    const auto rebuild = [&](size_t first) {
        for (size_t i = 0; i < length; ++i) block[i] = {stereo[2 * (first + i)], stereo[2 * (first + i) + 1]};
        Transform(block, -1);
        // The same frequencies, with nothing above them, spread over `points` times as many samples. The one at
        // half the rate is shared between its two signs, as a real wave has it.
        std::ranges::fill(fine, 0);
        const size_t half = length / 2;
        for (size_t k = 0; k < half; ++k) fine[k] = block[k];
        for (size_t k = half + 1; k < length; ++k) fine[fine.size() - length + k] = block[k];
        fine[half] = fine[fine.size() - half] = block[half] / 2.0;
        Transform(fine, 1);
        for (size_t at = kept * points; at < (length - kept) * points; ++at) {
            const std::complex<double> both = fine[at] / static_cast<double>(length);
            highest = std::max({highest, std::abs(both.real()), std::abs(both.imag())});
        }
    };
    for (size_t first = 0; first + length < frames; first += length - 2 * kept) rebuild(first);
    rebuild(frames - length);  // The last block ends with the recording, so that all but its margin is looked at.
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
