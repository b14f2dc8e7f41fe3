#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "engine/audio/limiter.h"
#include "engine/audio/score.h"
#include "support/audio_references.h"

namespace engine {
namespace {

/// The same sine on both channels.
std::vector<float> Sine(double hertz, double amplitude, double seconds, double phase = 0) {
    std::vector<float> stereo;
    for (int i = 0; i < static_cast<int>(seconds * audioSampleRate); ++i) {
        const auto sample =
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * i / audioSampleRate + phase));
        stereo.insert(stereo.end(), {sample, sample});
    }
    return stereo;
}

/// Independent on each channel, `decibels` RMS of full scale.
std::vector<float> Noise(double decibels, double seconds, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0, std::pow(10, decibels / 20));
    std::vector<float> stereo(static_cast<size_t>(seconds * audioSampleRate) * audioChannels);
    for (float& sample : stereo) sample = static_cast<float>(normal(random));
    return stereo;
}

std::vector<float> Join(std::initializer_list<std::vector<float>> pieces) {
    std::vector<float> joined;
    for (const auto& piece : pieces) joined.insert(joined.end(), piece.begin(), piece.end());
    return joined;
}

float SamplePeak(std::span<const float> stereo) {
    float peak = 0;
    for (float sample : stereo) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(Loudness, AToneReadsItsLevelAndTheQuietAndSilentPartsAreLeftOut) {
    constexpr double tolerance = 0.05;
    const auto tone = Sine(997, 0.1, 5);
    EXPECT_NEAR(*IntegratedLoudness(tone), -20, tolerance);

    // Five seconds of the tone, then five of something quieter. Once the quiet part is gated out, only the blocks that
    // straddle the change pull the reading down.
    const struct {
        double amplitude, lufs;
    } afterwards[] = {{0, -20.13}, {0.003, -20.13}, {0.05, -22.04}};
    for (const auto [amplitude, lufs] : afterwards) {
        EXPECT_NEAR(*IntegratedLoudness(Join({tone, Sine(997, amplitude, 5)})), lufs, tolerance) << amplitude;
    }

    EXPECT_LT(*IntegratedLoudness(Sine(40, 0.1, 5)), -21) << "the ear hears little of the lowest notes";
    EXPECT_GT(*IntegratedLoudness(Sine(4000, 0.1, 5)), -17) << "and more of the treble";
    EXPECT_FALSE(IntegratedLoudness(Sine(997, 0, 5)));
    EXPECT_FALSE(IntegratedLoudness(Sine(997, 0.1, 0.3))) << "shorter than one block";
}

TEST(Loudness, TheTruePeakIsTheWaveBetweenTheSamples) {
    // A quarter of the sampling rate, set off by an eighth of a turn, has every sample at 0.707 of the top.
    const auto between = Sine(audioSampleRate / 4.0, 1, 1, std::numbers::pi / 4);
    EXPECT_NEAR(20 * std::log10(SamplePeak(between)), -3.01, 0.01);
    EXPECT_NEAR(*TruePeak(between), 0, 0.05);

    EXPECT_NEAR(*TruePeak(Sine(1000, 0.5, 1)), -6.02, 0.05);
    EXPECT_FALSE(TruePeak(Sine(1000, 0, 1)));

    // Dense treble, and a recording that starts at the top of a wave, whose cut edge is no peak.
    for (const auto& stereo : {Noise(-12, 2, 1), Noise(-12, 2, 2), Sine(1000, 0.5, 1, std::numbers::pi / 2)})
        EXPECT_NEAR(*TruePeak(stereo), ReferencePeak(stereo), 0.1);
}

TEST(Loudness, TheReferenceRebuildsWavesWhosePeaksAreKnown) {
    const auto quarter = Sine(audioSampleRate / 4.0, 1, 1, std::numbers::pi / 4);
    EXPECT_NEAR(ReferencePeak(quarter), 0, 0.01);

    // Near the top of the band, faded in and out so that no cut edge rings: the wave's top is the sine's own.
    for (const double hertz : {20000.0, 21000.0, 21800.0}) {
        auto tone = Sine(hertz, 0.5, 1, 0.3);
        const size_t fade = 4000;
        for (size_t frame = 0; frame < fade; ++frame) {
            const auto share = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * frame / fade));
            for (const size_t at : {2 * frame, tone.size() - 2 * frame - 2}) tone[at] = tone[at + 1] = tone[at] * share;
        }
        EXPECT_NEAR(ReferencePeak(tone), -6.02, 0.02) << hertz;
    }

    // A burst of noise in silence is rebuilt in full by a plain sum of sincs over its samples.
    auto burst = Noise(-12, 0.01, 4);
    const size_t frames = burst.size() / 2;
    double highest = 0;
    for (size_t channel = 0; channel < 2; ++channel) {
        for (double at = -50; at < static_cast<double>(frames) + 50; at += 1.0 / 32) {
            double sum = 0;
            for (size_t i = 0; i < frames; ++i) {
                const double offset = std::numbers::pi * (at - static_cast<double>(i));
                sum += burst[2 * i + channel] * (offset == 0 ? 1 : std::sin(offset) / offset);
            }
            highest = std::max(highest, std::abs(sum));
        }
    }
    const std::vector<float> silence(2 * audioSampleRate / 10);
    EXPECT_NEAR(ReferencePeak(Join({silence, burst, silence})), 20 * std::log10(highest), 0.01);
}

class Limiting : public testing::Test {
protected:
    static constexpr float ceiling = -1;

    static double OverTheCeiling(double decibels) { return std::pow(10, (ceiling + decibels) / 20); }

    /// In blocks of awkward sizes, as a sound card asks for them.
    static std::vector<float> Limit(std::vector<float> stereo, float gain = 1) {
        Limiter limiter(ceiling);
        for (size_t at = 0, block = 2 * 331; at < stereo.size(); at += block)
            limiter.Process(std::span(stereo).subspan(at, std::min(block, stereo.size() - at)), gain);
        return stereo;
    }

    /// Samples of one channel from `seconds` into the input, as the limiter puts them out.
    static std::span<const float> Heard(const std::vector<float>& output, double from, double to) {
        const auto frame = [](double seconds) {
            return static_cast<size_t>(seconds * audioSampleRate + Limiter::Latency()) * audioChannels;
        };
        return std::span(output).subspan(frame(from), frame(to) - frame(from));
    }
};

TEST_F(Limiting, BelowTheCeilingOnlyTheMasterGainChangesTheSound) {
    const auto quiet = Sine(440, 0.3, 1);
    for (const float gain : {1.0f, 2.0f}) {
        const auto output = Limit(quiet, gain);
        for (size_t i = 0; i + Limiter::Latency() * audioChannels < quiet.size(); i += 97)
            ASSERT_FLOAT_EQ(output[i + Limiter::Latency() * audioChannels], quiet[i] * gain) << i;
    }
}

TEST_F(Limiting, ABurstStaysUnderTheCeilingAndTheMusicComesBackAfterIt) {
    // A steady tone, then fifty sounds at once: 24 dB over full scale for a tenth of a second.
    const auto input = Join({Sine(220, 0.4, 1), Sine(3000, 16, 0.1), Sine(220, 0.4, 1.5)});
    const auto output = Limit(input, 1);
    EXPECT_LE(*TruePeak(output), ceiling);
    EXPECT_NEAR(SamplePeak(Heard(output, 0, 0.99)), 0.4, 0.001) << "untouched before the burst";
    EXPECT_LT(SamplePeak(Heard(output, 1.1, 1.12)), 0.2) << "held down just after it";
    EXPECT_NEAR(SamplePeak(Heard(output, 2, 2.5)), 0.4, 0.01) << "back up within a second";

    // The master gain is taken before the limit, so turning up cannot push a peak through.
    EXPECT_LE(*TruePeak(Limit(Sine(5000, 0.9, 1, 0.3), 4)), ceiling);
}

TEST_F(Limiting, ALoudLowNoteComesOutAsAPureToneAtTheCeiling) {
    // The gain has to stay put from one peak of the wave to the next: letting up between them ripples the note into
    // its harmonics, which a bass line makes buzz.
    for (const double hertz : {20.0, 30.0, 40.0, 60.0, 100.0, 1000.0}) {
        SCOPED_TRACE(hertz);
        const auto output = Limit(Sine(hertz, OverTheCeiling(12), 2.1));
        const auto steady = Heard(output, 1, 2);  // A whole number of periods of each.
        EXPECT_LT(HarmonicDistortion(steady, hertz), -60);
        EXPECT_LE(ToneLevel(steady, hertz), ceiling);
        EXPECT_GT(ToneLevel(steady, hertz), ceiling - 1) << "turned down no further than it needs";
        EXPECT_LE(ReferencePeak(output), ceiling);
    }

    // Slower than the hold, each falling half wave asks for a rising gain for longer than the span that the limiter
    // keeps the lowest over, and the ceiling still holds.
    EXPECT_LE(ReferencePeak(Limit(Sine(5, OverTheCeiling(12), 1))), ceiling);
}

TEST_F(Limiting, DenseTrebleStaysUnderTheCeilingOfFinerMeters) {
    // The wave between the samples of white noise swings on samples far to each side, and it shapes treble near the
    // top of the band in a way of its own on each meter. The game's meter reads close to them.
    const std::pair<const char*, std::vector<float>> loud[] = {
        {"noise", Noise(3.5, 2, 1)},
        {"other noise", Noise(3.5, 2, 2)},
        {"noise with room to spare", Noise(-6, 2, 3)},
        {"a whistle", Sine(15000, OverTheCeiling(12), 1, 0.7)},
        {"the top of the band", Sine(21000, OverTheCeiling(12), 1, 0.7)},
    };
    for (const auto& [name, input] : loud) {
        SCOPED_TRACE(name);
        const auto output = Limit(input);
        EXPECT_LE(ReferencePeak(output), ceiling);
        EXPECT_LE(*TruePeak(output), ceiling);
        EXPECT_NEAR(*TruePeak(output), ReferencePeak(output), 0.1);
    }
}

}  // namespace
}  // namespace engine
