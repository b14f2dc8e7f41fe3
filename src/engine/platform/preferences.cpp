/*
 * Holds the integers in a map that is read from a JSON file once, at construction, and written
 * back whole after a change.
 */
#include "engine/platform/preferences.h"

#include "engine/data/codec.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file(std::move(file)) {
    const Files& files = Files::Get();
    if (!files.Exists(this->file)) return;
    try {
        FromJson(Json::Parse(files.Read(this->file)), values);
    } catch (const std::runtime_error& error) {
        // Reading may have filled part of the map before it threw, and a half-read store must not
        // remain.
        values.clear();
        Log::Warning("The preferences cannot be read: {}", error.what());
    }
}

int Preferences::GetInt(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? 0 : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Setting an absent key to 0 also ends here: nothing is stored, and it still reads 0.
    if (GetInt(key) == value) return;
    values[key] = value;
    Save();
}

void Preferences::DeleteAll() {
    values.clear();
    Save();
}

void Preferences::Save() const {
    try {
        Files::Get().Write(file, ToJson(values).Dump(), {.sync = true});
    } catch (const FileError& error) {
        Log::Error("The preferences cannot be saved: {}", error.what());
    }
}

}  // namespace engine
