#pragma once
#include <span>
#include <string>
#include <vector>

namespace engine {

/// One note of a note list. Times are in steps.
struct Note {
    int start = 0;
    int length = 1;
    int key = 69;  ///< MIDI key number: 69 is the A of 440 Hz.
    float velocity = 1;
};

struct NoteList {
    std::vector<Note> notes;
    int steps = 0;  ///< The whole length, closing rests included.
};

/// Reads the notation of docs/content/sounds.md, such as "C4 . Eb4+G4 - | x? x!". The lines follow one another.
/// Throws std::invalid_argument, naming the word that it cannot read.
NoteList ParseNotes(std::span<const std::string> lines);

}  // namespace engine
