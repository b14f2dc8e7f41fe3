#pragma once
#include <exception>
#include <stop_token>
#include <vector>

namespace engine {

template <class T>
class Type;

/// Every clip is stereo at this rate.
inline constexpr int audioSampleRate = 44100;
inline constexpr int audioChannels = 2;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

/// One layer of an instrument: a wave, its envelope and a filter. Times are in seconds.
struct Oscillator {
    static void Describe(Type<Oscillator>& type);

    Waveform wave = Waveform::Sine;
    float gain = 1;
    float ratio = 1;  ///< Of the note's frequency.

    float attack = 0.003f;
    float decay = 0.3f;  ///< Until the level is within a thousandth of `sustain`.
    float sustain = 0;   ///< At 0 the layer is struck: it rings out, however long its note is.
    float release = 0.05f;

    float bend = 0;  ///< Semitones off the note at the start.
    float bendTime = 0.05f;
    float vibrato = 0;     ///< Semitones.
    float tremolo = 0;     ///< Share of the level.
    float wobbleRate = 5;  ///< Hertz, of both vibrato and tremolo.

    float fm = 0;  ///< Depth of phase modulation, in radians: brightness for a sine.
    float fmRatio = 1;
    float fmDecay = 0.3f;

    FilterKind filter = FilterKind::None;
    float cutoff = 1000;  ///< Hertz.
    float resonance = 0.7f;
    float sweep = 0;  ///< Octaves off the cutoff at the start.
    float sweepTime = 0.1f;

    /// How long the layer sounds for a note held for `held` seconds.
    float Length(float held) const { return sustain > 0 ? held + release : attack + decay; }
};

/// A recipe with its notation resolved. It refers to nothing, so another thread can render it.
struct Score {
    struct Stroke {
        double start = 0;  ///< Seconds.
        float held = 0;    ///< Seconds.
        float frequency = 440;
        float gain = 1;
    };
    struct Track {
        std::vector<Oscillator> oscillators;
        std::vector<Stroke> strokes;
        float pan = 0;
    };

    std::vector<Track> tracks;
    double loopLength = 0;  ///< Seconds. When set, whatever rings past the end is laid over the start.
    float reverb = 0;
    float peak = -3;  ///< Decibels that the loudest sample is brought to.

    /// Samples per channel; known without rendering.
    int SampleCount() const;

    /// Interleaved stereo. The same score always gives the same samples. Throws `RenderStopped` soon after `stop` is
    /// requested: a piece of music takes a second or more, which a closing game must not wait for.
    std::vector<float> Render(std::stop_token stop = {}) const;
};

struct RenderStopped : std::exception {
    const char* what() const noexcept override { return "the render was stopped"; }
};

}  // namespace engine
