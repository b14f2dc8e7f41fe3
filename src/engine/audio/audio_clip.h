#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/note_list.h"
#include "engine/audio/score.h"
#include "engine/data/asset.h"

namespace engine {

class Recording;

/// What one note sounds like: its oscillators, played together.
struct Instrument {
    static void Describe(Type<Instrument>& type);

    std::vector<Oscillator> oscillators;
};

/// A sound or a piece of music, written as a recipe (docs/content/sounds.md). It is rendered when it is first heard,
/// so a run without speakers never pays for it.
class AudioClip {
public:
    /// One instrument and what it plays.
    struct Part {
        static void Describe(Type<Part>& type);
        void ReadNotes() { parsed = ParseNotes(notes); }

        Asset<Instrument> instrument;
        std::vector<std::string> notes;
        float step = 0;            ///< Beats; 0 takes the clip's.
        std::vector<float> at{0};  ///< Where the part comes in, in the clip's steps.
        int repeat = 1;
        float gain = 1;
        float pan = 0;

        NoteList parsed;
    };

    static void Describe(Type<AudioClip>& type);

    /// Per channel.
    int SampleCount() const;
    /// Interleaved stereo in [-1, 1]. Renders on the spot.
    std::vector<float> Samples() const;

    const std::shared_ptr<const Recording>& GetRecording() const;

private:
    void Validate();
    Score::Track Arrange(const Part& part) const;
    double SecondsPerBeat() const { return 60.0 / tempo; }

    float tempo = 60;  ///< Beats a minute: by default a beat is a second.
    float step = 1;    ///< Beats that one word of a note list lasts.
    float swing = 0;   ///< Share of a step by which every second step is late.
    int loop = 0;      ///< Steps after which it starts over without a seam; 0 for a sound that ends.
    float reverb = 0;
    float peak = -3;  ///< Decibels.
    std::vector<Part> parts;

    mutable std::shared_ptr<const Recording> recording;
};

}  // namespace engine
