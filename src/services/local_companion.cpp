/*
 * Writes analytics events to a local file and rotates it by size. SendEvent builds each line and
 * Append writes it, keeping a running byte count that the constructor starts from the file already
 * there.
 */
#include "services/local_companion.h"

#include "engine/data/json.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace services {

LocalCompanion::LocalCompanion(const std::filesystem::path& folder)
    : file(folder / "events.jsonl"), previousFile(folder / "events.1.jsonl") {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (!missing) fileBytes = size;
}

void LocalCompanion::SendEvent(const std::string& name, const std::string& payload, const std::string& fps) {
    using engine::Json;
    try {
        // The payload goes in as it is, so it must already be JSON without line breaks; the name
        // and fps are quoted and escaped here.
        Append(
            fmt::format("{{\"name\":{},\"payload\":{},\"fps\":{}}}\n", Json(name).Dump(), payload, Json(fps).Dump()));
        lastWriteFailed = false;
    } catch (const engine::FileError& error) {
        // Warns once per run of failures; the next successful write rearms the warning.
        if (!std::exchange(lastWriteFailed, true)) engine::Log::Warning("Events are being lost: {}", error.what());
    }
}

void LocalCompanion::Append(const std::string& line) {
    engine::Files& files = engine::Files::Get();
    // Tested before writing: 1,048,500 bytes plus a line of 100 exceeds 1,048,576, so the line
    // starts a new file. A line above the limit by itself is still written whole.
    if (fileBytes + line.size() > maxFileBytes) {
        if (files.Exists(file)) files.Rename(file, previousFile);
        fileBytes = 0;
    }
    files.Append(file, line);
    // Counted after the write, so a line whose append threw is not included.
    fileBytes += line.size();
}

void LocalCompanion::ShowRatePopup() {
    engine::Log::Info("A store would now ask for a rating");
}

}  // namespace services
