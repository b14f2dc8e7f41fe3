/*
 * Synthesises single layers of notes and a small room. AddStroke works in blocks: for each it
 * evaluates envelope, pitch, modulation depth and cutoff once, then runs oscillator, filter and
 * level sample by sample, adding to what the buffer already holds. Phases are counted in turns,
 * not radians, so a step is the share of a cycle per sample. AddReverb feeds one mono signal
 * through two rooms, whose filters and delay lines keep their state from sample to sample.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float secondsPerSample = 1.0f / audioSampleRate;
constexpr float highestFrequency = 0.42f * audioSampleRate;

/// Envelopes, pitch and cutoff are worked out once for this many samples.
constexpr size_t blockSize = 16;

/// Falls from 1 to a thousandth in `duration`.
float Decay(float time, float duration) {
    constexpr float lnThousand = 6.9078f;
    // At twice the duration the level is a millionth and is cut to 0. The comparison also keeps a
    // zero duration from dividing by zero.
    return time < duration * 2 ? std::exp(-lnThousand * time / duration) : 0;
}

/// Falls from 1 to exactly 0 in `duration`, fast at first.
float Settle(float time, float duration) {
    const float left = time < duration ? 1 - time / duration : 0;
    return left * left;
}

/// An equal-power rise, so that a looped noise whose release overlaps its attack keeps its loudness.
float Rise(float time, float duration) {
    constexpr float shortestWithoutClick = 0.0007f;
    // The floor is about 31 samples at 44100 Hz, and it also rules out a division by zero.
    return std::sin(std::clamp(time / std::max(duration, shortestWithoutClick), 0.0f, 1.0f) * pi / 2);
}

float Envelope(const Oscillator& oscillator, float held, float time) {
    constexpr float struckFadeOut = 0.005f;
    const float sinceAttack = std::max(0.0f, time - oscillator.attack);
    const float body = std::lerp(oscillator.sustain, 1.0f, Decay(sinceAttack, oscillator.decay));
    const float fadeOut = oscillator.sustain > 0 ? oscillator.release : struckFadeOut;
    // The last factor counts down to the layer's end. For a sustained layer, Length is held +
    // release, so the fade starts just as the note is let go; a struck one fades only over its
    // last 5 ms.
    return Rise(time, oscillator.attack) * body * Rise(oscillator.Length(held) - time, fadeOut);
}

float Fraction(float turns) {
    return turns - std::floor(turns);
}

/// Rounds off the jump of a saw or square, which would otherwise alias (a polynomial band-limited step).
float SmoothJump(float phase, float step) {
    // At the wrap this gives -1 on one side and 1 on the other, so Saw passes through 0 there
    // instead of leaping from 1 to -1.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SmoothJump(phase, step);
}

float Wave(Waveform wave, float phase, float step, std::minstd_rand& noise) {
    switch (wave) {
        case Waveform::Sine: return std::sin(2 * pi * phase);
        case Waveform::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        case Waveform::Saw: return Saw(Fraction(phase + 0.5f), step);
        // Two saws half a turn apart: at phase 0.25, away from the jumps, it is 0.5 - (-0.5) = 1,
        // and at 0.75 it is -1. Fraction is needed because modulation can push the phase outside 0
        // to 1.
        case Waveform::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(Fraction(phase), step);
        case Waveform::Noise: return static_cast<float>(noise()) * (2.0f / static_cast<float>(noise.max())) - 1;
    }
    return 0;
}

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    Filter(FilterKind kind, float resonance) : kind(kind), damping(1 / std::max(resonance, 0.1f)) {}

    void SetCutoff(float hertz) {
        if (kind == FilterKind::None) return;
        // The upper clamp stays below half the sample rate, where the tangent would run to
        // infinity.
        slope = std::tan(pi * std::clamp(hertz, 1.0f, highestFrequency) * secondsPerSample);
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Process(float input) {
        if (kind == FilterKind::None) return input;
        const float band = scale * (bandState + slope * (input - lowState));
        const float low = lowState + slope * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        if (kind == FilterKind::LowPass) return low;
        // Low, damping * band and high add up to the input, so the high-pass is what the other two
        // leave.
        return kind == FilterKind::BandPass ? damping * band : input - damping * band - low;
    }

private:
    FilterKind kind;
    float damping;
    float slope = 0, scale = 0;
    float bandState = 0, lowState = 0;
};

class DelayLine {
public:
    explicit DelayLine(size_t length) : samples(length) {}

    /// An echo that gets duller with each repeat.
    float Comb(float input) {
        // Feedback below 1 lets the echoes die. The longest line, 1631 samples, repeats about 24
        // times in reverbTail, and 0.78 to the 24th is about 0.003; more feedback needs a longer
        // tail.
        constexpr float feedback = 0.78f, dulling = 0.35f;
        const float delayed = samples[at];
        dulled = std::lerp(delayed, dulled, dulling);
        Push(input + dulled * feedback);
        return delayed;
    }

    /// Smears echoes without colouring them.
    float AllPass(float input) {
        constexpr float feedback = 0.5f;
        const float delayed = samples[at];
        const float fed = input + delayed * feedback;
        Push(fed);
        return delayed - fed * feedback;
    }

private:
    void Push(float sample) {
        samples[at] = sample;
        if (++at == samples.size()) at = 0;
    }

    std::vector<float> samples;
    size_t at = 0;
    float dulled = 0;
};

/// Parallel combs into all-passes. The lengths are primes, so that no two echoes pile up.
class Room {
public:
    explicit Room(size_t stretch) {
        for (size_t length : {1051, 1163, 1279, 1381, 1487, 1601}) combs.emplace_back(length + stretch);
        for (size_t length : {547, 331, 139}) diffusers.emplace_back(length + stretch);
        rumble.SetCutoff(lowestReflected);
    }

    float Process(float input) {
        // Flips sign each sample because the high-pass would remove a constant.
        denormalGuard = -denormalGuard;
        input = rumble.Process(input + denormalGuard);
        float output = 0;
        for (DelayLine& comb : combs) output += comb.Comb(input);
        for (DelayLine& diffuser : diffusers) output = diffuser.AllPass(output);
        return output / 3;
    }

private:
    static constexpr float lowestReflected = 250;  ///< Hertz. Bass stays dry, or it turns to mud.

    Filter rumble{FilterKind::HighPass, 0.7f};
    std::vector<DelayLine> combs, diffusers;
    float denormalGuard = 1e-15f;  ///< Keeps a dying tail out of the denormal floats, which are very slow.
};

}  // namespace

void AddStroke(std::span<float> mono, const Oscillator& oscillator, const Score::Stroke& stroke,
               std::minstd_rand& noise) {
    const float pitch = stroke.frequency * oscillator.ratio;
    if (pitch > highestFrequency) return;
    const size_t count = std::min(mono.size(), static_cast<size_t>(oscillator.Length(stroke.held) * audioSampleRate));

    Filter filter(oscillator.filter, oscillator.resonance);
    float phase = 0, fmPhase = 0, level = 0;
    for (size_t first = 0; first < count; first += blockSize) {
        const size_t end = std::min(count, first + blockSize);
        // Taken at the block's end, where `level` arrives after its ramp. The first block thus
        // climbs from 0 instead of starting with a click.
        const float time = static_cast<float>(end) * secondsPerSample;
        const float wobble = std::sin(2 * pi * oscillator.wobbleRate * time);
        const float semitones = oscillator.bend * Settle(time, oscillator.bendTime) + oscillator.vibrato * wobble;
        // In turns per sample: 441 Hz gives 0.01, and 12 semitones of bend double it.
        const float step = pitch * std::exp2(semitones / 12) * secondsPerSample;
        const float fmDepth = oscillator.fm * Decay(time, oscillator.fmDecay) / (2 * pi);
        // Tremolo only lowers the level: a wobble of 1 leaves it alone, and -1 takes the whole
        // share off.
        const float target = stroke.gain * oscillator.gain * Envelope(oscillator, stroke.held, time) *
                             (1 - oscillator.tremolo * (1 - wobble) / 2);
        const float levelStep = (target - level) / static_cast<float>(end - first);
        filter.SetCutoff(oscillator.cutoff * std::exp2(oscillator.sweep * Settle(time, oscillator.sweepTime)));

        for (size_t i = first; i < end; ++i) {
            const float shift = fmDepth > 0 ? fmDepth * std::sin(2 * pi * fmPhase) : 0;
            mono[i] += level * filter.Process(Wave(oscillator.wave, phase + shift, step, noise));
            level += levelStep;
            phase += step;
            fmPhase += step * oscillator.fmRatio;
        }
        // Keeping the phase below 1 preserves float precision over long notes.
        phase = Fraction(phase);
        fmPhase = Fraction(fmPhase);
    }
}

void AddReverb(std::span<float> stereo, float amount) {
    constexpr size_t rightStretch = 30;  // Rooms that differ a little make the sound wide.
    Room left(0), right(rightStretch);
    for (size_t i = 0; i + 1 < stereo.size(); i += audioChannels) {
        // Read before the lines below change the pair, so both rooms hear the same dry mix.
        const float input = amount * (stereo[i] + stereo[i + 1]) / 2;
        stereo[i] += left.Process(input);
        stereo[i + 1] += right.Process(input);
    }
}

}  // namespace engine
