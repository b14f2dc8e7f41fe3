#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/data/codec.h"

namespace Core::Storage {

/// One record on disk. Nothing here throws: a full disk is shown to the player, and any other failure is logged and
/// sent to analytics under the name of the operation.
class SaveFile {
public:
    static SaveFile Profile();
    static SaveFile Level(int levelIndex);
    /// The one without a backup.
    static SaveFile Settings();

    static void CreateLevelsFolder();
    static void DeleteLevelsFolder();

    /// Replaces `record` with the file's. A file that is missing, blank or damaged comes back from its backup, and a
    /// damaged one is kept beside it as ".corrupt". When neither can be read, `record` stays as it is.
    /// Returns whether there was anything at all to read.
    template <class Record>
    bool Read(Record& record) const {
        return ReadWith([&record](const engine::Json& json) {
            Record parsed;
            engine::FromJson(json, parsed);
            record = std::move(parsed);
        });
    }

    /// Writes the file and then its backup. With `sync` it waits for the disk. Returns whether both were written.
    bool Write(const engine::Json& record, bool sync) const;

private:
    using Parser = std::function<void(const engine::Json&)>;
    enum class Found { Nothing, Damage, Record };

    SaveFile(std::filesystem::path path, std::string_view readName, std::string_view writeName, bool hasBackup);

    bool ReadWith(const Parser& parse) const;
    Found TryRead(const std::filesystem::path& file, const Parser& parse) const;
    void SetAside(const std::filesystem::path& file) const;
    void RestoreFromBackup() const;
    std::filesystem::path Backup() const;

    std::filesystem::path path;
    std::string_view readName;
    std::string_view writeName;
    bool hasBackup;
};

}  // namespace Core::Storage
