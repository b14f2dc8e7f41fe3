/*
 * Turns the text notation into notes timed in steps: ParseNotes walks the words in order and keeps
 * the running step count, a chord starts at that count, and a hold lengthens the notes that end
 * exactly there, so the count moves on only after its word is handled.
 */
#include "engine/audio/note_list.h"

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

constexpr int octave = 12;
constexpr float accentVelocity = 1.3f;
constexpr float softVelocity = 0.55f;

bool Consume(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

std::optional<int> ParseKey(std::string_view name) {
    // The index in this string is the semitone above C, with blanks for the black keys: A4 is (4 +
    // 1) * 12 + 9 = 69.
    constexpr std::string_view scale = "C D EF G A B";
    if (name == "x") return Note{}.key;
    const auto degree = name.empty() ? scale.npos : scale.find(name.front());
    if (degree == scale.npos) return std::nullopt;
    name.remove_prefix(1);
    const int accidental = Consume(name, '#') ? 1 : Consume(name, 'b') ? -1 : 0;
    if (name.size() != 1 || name.front() < '0' || name.front() > '8') return std::nullopt;
    return (name.front() - '0' + 1) * octave + static_cast<int>(degree) + accidental;
}

void AddChord(NoteList& list, const std::string& word) {
    const float velocity = word.ends_with('!') ? accentVelocity : word.ends_with('?') ? softVelocity : 1;
    // The added '+' keeps an empty last name from being lost: "C4+" becomes "C4++", whose second
    // name is empty and throws.
    std::istringstream names(velocity == 1 ? word + '+' : word.substr(0, word.size() - 1) + '+');
    for (std::string name; std::getline(names, name, '+');) {
        const auto key = ParseKey(name);
        if (!key) throw std::invalid_argument("\"" + word + "\" is not a note");
        list.notes.push_back({.start = list.steps, .key = *key, .velocity = velocity});
    }
}

void HoldSoundingNotes(NoteList& list) {
    for (Note& note : list.notes) {
        // After "C4 ." the count is 2 but the note ended at 1, so a hold there lengthens nothing.
        if (note.start + note.length == list.steps) ++note.length;
    }
}

}  // namespace

NoteList ParseNotes(std::span<const std::string> lines) {
    NoteList list;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            if (word == "-") {
                HoldSoundingNotes(list);
            } else if (word != ".") {
                AddChord(list, word);
            }
            ++list.steps;
        }
    }
    return list;
}

}  // namespace engine
