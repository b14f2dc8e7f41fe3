/*
 * Turns a clip's written recipe into a score of timed strokes, and hands that to a Recording for
 * the sound itself. Fields are read first, then checked; the first request for the recording
 * arranges the parts into tracks and caches the result, which the sample count and the samples
 * both draw on. All times come out in seconds, worked out from tempo, step and swing.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/recording.h"
#include "engine/data/type.h"

namespace engine {
namespace {

// Equal temperament around the key of a default Note, which sounds at 440 Hz: 12 keys higher gives
// 880, 12 lower gives 220.
float FrequencyOf(int key) {
    constexpr float concertPitch = 440;
    return concertPitch * std::exp2(static_cast<float>(key - Note{}.key) / 12);
}

}  // namespace

void Oscillator::Describe(Type<Oscillator>& type) {
    type.Field("wave", &Oscillator::wave)
        .Field("gain", &Oscillator::gain)
        .Field("ratio", &Oscillator::ratio)
        .Field("attack", &Oscillator::attack)
        .Field("decay", &Oscillator::decay)
        .Field("sustain", &Oscillator::sustain)
        .Field("release", &Oscillator::release)
        .Field("bend", &Oscillator::bend)
        .Field("bendTime", &Oscillator::bendTime)
        .Field("vibrato", &Oscillator::vibrato)
        .Field("tremolo", &Oscillator::tremolo)
        .Field("wobbleRate", &Oscillator::wobbleRate)
        .Field("fm", &Oscillator::fm)
        .Field("fmRatio", &Oscillator::fmRatio)
        .Field("fmDecay", &Oscillator::fmDecay)
        .Field("filter", &Oscillator::filter)
        .Field("cutoff", &Oscillator::cutoff)
        .Field("resonance", &Oscillator::resonance)
        .Field("sweep", &Oscillator::sweep)
        .Field("sweepTime", &Oscillator::sweepTime);
}

void Instrument::Describe(Type<Instrument>& type) {
    type.Field("oscillators", &Instrument::oscillators);
}

void AudioClip::Part::Describe(Type<Part>& type) {
    type.Field("instrument", &Part::instrument)
        .Field("notes", &Part::notes)
        .Field("step", &Part::step)
        .Field("at", &Part::at)
        .Field("repeat", &Part::repeat)
        .Field("gain", &Part::gain)
        .Field("pan", &Part::pan)
        .AfterRead(&Part::ReadNotes);
}

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("tempo", &AudioClip::tempo)
        .Field("step", &AudioClip::step)
        .Field("swing", &AudioClip::swing)
        .Field("loop", &AudioClip::loop)
        .Field("reverb", &AudioClip::reverb)
        .Field("peak", &AudioClip::peak)
        .Field("parts", &AudioClip::parts)
        .AfterRead(&AudioClip::Validate);
}

// Relies on each part's ReadNotes having filled `parsed` already. A tempo of 0 would make
// SecondsPerBeat divide by zero.
void AudioClip::Validate() {
    if (tempo <= 0 || step <= 0) throw std::invalid_argument("a clip's tempo and step must be above 0");
    for (const Part& part : parts) {
        if (!part.instrument || part.parsed.notes.empty()) {
            throw std::invalid_argument("each part of a clip needs an instrument and notes");
        }
    }
}

int AudioClip::SampleCount() const {
    return GetRecording()->SampleCount();
}

std::vector<float> AudioClip::Samples() const {
    const auto recorded = GetRecording()->Samples();
    std::vector<float> samples(recorded.begin(), recorded.end());
    // Scales 16-bit samples by 32767, so that this value becomes exactly 1.
    for (float& sample : samples) sample /= std::numeric_limits<std::int16_t>::max();
    return samples;
}

// The recording is built once and kept, so changing the recipe's fields afterwards does not alter
// it. Ownership is shared: a voice that holds the pointer keeps the recording alive.
const std::shared_ptr<const Recording>& AudioClip::GetRecording() const {
    if (!recording) {
        // At tempo 120, step 0.5 and loop 16, the loop lasts 0.5 * 0.5 * 16 = 4 seconds. A loop of
        // 0 gives length 0.
        Score score{.tracks = {}, .loopLength = SecondsPerBeat() * step * loop, .reverb = reverb, .peak = peak};
        for (const Part& part : parts) score.tracks.push_back(Arrange(part));
        recording = std::make_shared<const Recording>(std::move(score));
    }
    return recording;
}

Score::Track AudioClip::Arrange(const Part& part) const {
    const double stepLength = SecondsPerBeat() * (part.step > 0 ? part.step : step);
    // Odd steps come late by the swing, even ones on time. With steps of 0.25 s and a swing of
    // 0.2, step 2 falls at 0.5 s and step 3 at 3.2 * 0.25 = 0.8 s.
    const auto timeOf = [&](int steps) { return (steps + (steps % 2 == 1 ? swing : 0.0)) * stepLength; };

    Score::Track track{.oscillators = part.instrument->oscillators, .strokes = {}, .pan = part.pan};
    for (const float entry : part.at) {
        for (int round = 0; round < part.repeat; ++round) {
            for (const Note& note : part.parsed.notes) {
                // Steps run on through the rounds, so in a part with an odd number of steps the
                // swing falls on the other notes in every second round.
                const int start = round * part.parsed.steps + note.start;
                // The entry counts in the clip's steps, even where the part has a step of its own,
                // and is not swung itself. Taking the held time between two swung moments lets a
                // note last right up to the next step: with a swing of 0.2, a one-step note holds
                // 1.2 steps from an even start and 0.8 from an odd one.
                track.strokes.push_back({.start = SecondsPerBeat() * step * entry + timeOf(start),
                                         .held = static_cast<float>(timeOf(start + note.length) - timeOf(start)),
                                         .frequency = FrequencyOf(note.key),
                                         .gain = part.gain * note.velocity});
            }
        }
    }
    return track;
}

}  // namespace engine
