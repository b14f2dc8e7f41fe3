#pragma once
#include <span>

/// Measures of interleaved stereo at the game's rate, written here apart from the game's own meters, to hold them and
/// the limiter to.

/// The highest magnitude of the wave that a converter rebuilds, in dBTP, at 32 points between each two samples: the
/// wave that holds nothing above half the rate, as a Fourier transform gives it, padded with silence above the band.
/// The recording is taken to be silent before and after, as a converter plays it, and its first and last few dozen
/// samples are left out, so that its cut ends do not ring.
double ReferencePeak(std::span<const float> stereo);

/// The power of the harmonics of `hertz` against that of `hertz` itself, in decibels, on the left channel. `stereo`
/// must hold a whole number of periods.
double HarmonicDistortion(std::span<const float> stereo, double hertz);

/// The amplitude of the sine of `hertz` on the left channel, in decibels of full scale.
double ToneLevel(std::span<const float> stereo, double hertz);
