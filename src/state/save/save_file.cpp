/*
 * Reads and writes the JSON files of the profile, the levels and the settings, with a second copy
 * for those that have a backup. Writes either join a queue shared by all these files or happen at
 * once; reads, direct writes and folder changes first wait for that queue, so they do not meet an
 * older write still on its way. When a file with a backup is damaged, it is set aside and the
 * backup is tried, and as a last resort the readable fields of either are saved again. File errors
 * are reported, or shown to the player when the disk is full.
 */
#include "state/save/save_file.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"
#include "sdk/quorlent.h"
#include "state/save/save_writer.h"
#include "state/text.h"
#include "ui/screens/debug_popup.h"
#include "ui/screens/game_ui.h"

namespace Core::Storage {
namespace {

namespace fs = std::filesystem;
using engine::Files;

constexpr std::string_view readLevel = "LoadLevel (FromJson)";

engine::PerRun<SaveWriter> writer;

fs::path LevelsFolder() {
    return Files::Get().DataFolder() / "Levels";
}

void Report(std::string_view operation, const fs::path& path, const std::exception& failure) {
    const std::string context = fmt::format("[{}: {}]{}", operation, path.string(), failure.what());
    Quorlent::SendEvent("exception_data", context);
    engine::Log::Error("{}", context);
}

/// False while there are no screens to show it on.
bool ShowDiskFull() {
    if (!GameUI::I()) return false;
    const auto popUp = GameUI::I()->GetScreen<UI::Screens::DebugPopup>(GameScreenType::ErrorPopup);
    if (!popUp) return false;
    popUp->Init("Disk full", "We can't save your progress. Try to cleanup some space and try again.");
    return true;
}

void ReportFailure(std::string_view operation, const fs::path& path, const engine::FileError& failure) {
    // Once the player has been told of a full disk, no event is sent. Without a screen to show it
    // on, it is reported like other failures.
    if (!failure.IsOutOfSpace() || !ShowDiskFull()) Report(operation, path, failure);
}

/// Returns whether `change` went through.
bool TryChange(std::string_view operation, const fs::path& path, const std::function<void()>& change) {
    // Exceptions other than `FileError` pass through to the caller.
    try {
        change();
        return true;
    } catch (const engine::FileError& failure) {
        ReportFailure(operation, path, failure);
        return false;
    }
}

}  // namespace

SaveFile::SaveFile(fs::path path, std::string_view readName, std::string_view writeName, bool hasBackup)
    : path(std::move(path)), readName(readName), writeName(writeName), hasBackup(hasBackup) {}

SaveFile SaveFile::Profile() {
    return {Files::Get().DataFolder() / "gamedata.json", "Load", "Save", true};
}

SaveFile SaveFile::Level(int levelIndex) {
    return {LevelsFolder() / fmt::format("Level_{}.json", levelIndex), readLevel, "SaveLevel", true};
}

SaveFile SaveFile::Settings() {
    return {Files::Get().DataFolder() / "Settings.json", "LoadSettings", "SaveSettings", false};
}

void SaveFile::CreateLevelsFolder() {
    WaitForWrites();
    TryChange(readLevel, LevelsFolder(), [] { Files::Get().CreateFolder(LevelsFolder()); });
}

void SaveFile::DeleteLevelsFolder() {
    WaitForWrites();
    TryChange("DeleteAllLevelSaves", LevelsFolder(), [] { Files::Get().Remove(LevelsFolder()); });
}

bool SaveFile::Write(engine::Json record, bool sync, engine::Callback<> onFailure) const {
    if (!sync) {
        // The name and path are copied because the queued job can outlive this object.
        const auto failed = [operation = writeName, path = path, onFailure](const std::exception_ptr& error) {
            try {
                std::rethrow_exception(error);
            } catch (const engine::FileError& failure) {
                ReportFailure(operation, path, failure);
            } catch (const std::exception& failure) {
                Report(operation, path, failure);
            }
            onFailure();
        };
        writer->Add({.files = &Files::Get(),
                     .path = path,
                     .backup = hasBackup ? std::optional(Backup()) : std::nullopt,
                     .record = std::move(record),
                     .onFailure = failed});
        // True means queued here, not written; a later failure arrives through `onFailure`.
        return true;
    }
    WaitForWrites();
    const std::string text = record.Dump();
    return TryChange(writeName, path, [&] {
        // The main file goes first: if it fails, the exception skips the next line and the backup
        // keeps the older record.
        Files::Get().Write(path, text, {.sync = sync});
        if (hasBackup) Files::Get().Write(Backup(), text, {.sync = sync});
    });
}

void SaveFile::WaitForWrites() {
    writer->Finish();
}

void SaveFile::ReportFailures() {
    writer->TakeFailures();
}

bool SaveFile::ReadWith(const Parser& parse) const {
    // `parse` can run up to four times in one call, twice on whole records and twice for salvage,
    // and a later run follows one that threw partway.
    WaitForWrites();
    const Attempt inFile = TryRead(path, parse);
    // Without a backup a damaged file stays where it is, and the result is still true because
    // something was found.
    if (inFile.found == Found::Record || !hasBackup) return inFile.found != Found::Nothing;
    if (inFile.found == Found::Damage) SetAside(path);

    // Read first and copy afterwards: on a full disk the copy fails, and the player must still get their progress.
    const Attempt inBackup = TryRead(Backup(), parse);
    if (inBackup.found == Found::Record) RestoreFromBackup();
    // Both files would get the same new name, as `Level_1.json` and `Level_1.bckp` each become
    // `Level_1.corrupt`. So the backup is moved only when the main file has not just taken that
    // name.
    if (inBackup.found == Found::Damage && inFile.found == Found::Nothing) SetAside(Backup());
    // One bad field must not cost the player the wallet.
    if (inBackup.found != Found::Record && !Salvage(inFile, parse)) Salvage(inBackup, parse);
    return inFile.found != Found::Nothing || inBackup.found != Found::Nothing;
}

SaveFile::Attempt SaveFile::TryRead(const fs::path& file, const Parser& parse) const {
    Attempt attempt;
    try {
        if (!Files::Get().Exists(file)) return attempt;
        attempt.text = Files::Get().Read(file);
        // A blank file counts as absent, so it is neither reported nor set aside.
        if (IsBlank(attempt.text)) return attempt;
        engine::Reader whole;
        parse(engine::Json::Parse(Trimmed(attempt.text)), whole);
        attempt.found = Found::Record;
    } catch (const std::exception& failure) {
        Report(readName, file, failure);
        attempt.found = Found::Damage;
    }
    return attempt;
}

bool SaveFile::Salvage(const Attempt& damaged, const Parser& parse) const {
    if (damaged.found != Found::Damage) return false;
    std::vector<std::string> resets;
    engine::Reader forgiving{.resets = &resets};
    engine::Json salvaged;
    try {
        salvaged = parse(engine::Json::ParseMendingTexts(Trimmed(damaged.text)), forgiving);
    } catch (const std::exception&) {
        return false;  // Not a record at all, which has been reported already.
    }
    for (const std::string& reset : resets) engine::Log::Warning("{}: {}", path.string(), reset);
    // Written at once to the file and its backup. The parser has the values by now, so the result
    // is true even if this write fails.
    Write(salvaged, true);
    return true;
}

void SaveFile::SetAside(const fs::path& file) const {
    // The path is copied because `replace_extension` changes the one it is called on.
    TryChange(readName, file, [&] { Files::Get().Rename(file, fs::path(file).replace_extension(".corrupt")); });
}

void SaveFile::RestoreFromBackup() const {
    TryChange("RestoreFromBackup", path, [this] { Files::Get().Write(path, Files::Get().Read(Backup())); });
}

fs::path SaveFile::Backup() const {
    return fs::path(path).replace_extension(".bckp");
}

}  // namespace Core::Storage
