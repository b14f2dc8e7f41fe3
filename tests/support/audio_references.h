#pragma once
#include <span>

/// Measures of interleaved stereo at the game's rate, written here apart from the game's own meters, to hold them and
/// the limiter to.

/// The highest magnitude of the wave that a converter rebuilds, in dBTP: 32 points between each two samples, each a
/// sum over `reach` samples on either side weighted by a Kaiser-windowed sinc. Only where the whole reach lies inside
/// the recording, so that its cut ends do not ring.
double ReferencePeak(std::span<const float> stereo, int reach);

/// The power of the harmonics of `hertz` against that of `hertz` itself, in decibels, on the left channel. `stereo`
/// must hold a whole number of periods.
double HarmonicDistortion(std::span<const float> stereo, double hertz);

/// The amplitude of the sine of `hertz` on the left channel, in decibels of full scale.
double ToneLevel(std::span<const float> stereo, double hertz);
