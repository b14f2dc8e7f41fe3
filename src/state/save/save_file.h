#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/data/codec.h"
#include "engine/scene/callback.h"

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
    /// damaged one is kept beside it as ".corrupt". When neither can be read whole, `record` gets what is sound of the
    /// file, or else of the backup, with the defaults in place of the fields that are not, and without the elements
    /// of a list of records that are not, and that is written at once; when neither is a record at all, `record`
    /// stays as it is. Returns whether there was anything at all to read.
    template <class Record>
    bool Read(Record& record) const {
        return ReadWith([&record](const engine::Json& json, engine::Reader& reader) {
            Record parsed;
            engine::Codec<Record>::Read(json, parsed, reader);
            record = std::move(parsed);
            return engine::ToJson(record);
        });
    }

    /// Writes the file and then its backup. With `sync` it waits for the disk, and returns whether both were written.
    /// Without, it hands the record to the writer's thread and returns true, and should the disk fail, the failure is
    /// reported and `onFailure` called from the main thread in a later frame.
    bool Write(engine::Json record, bool sync, engine::Callback<> onFailure = {}) const;

    /// Waits until every record handed over is on disk, and reports what failed. Reading, a write that waits for
    /// the disk and the end of the run do it first.
    static void WaitForWrites();
    /// Reports what has failed since, without waiting.
    static void ReportFailures();

private:
    /// Gives the record as it has been read.
    using Parser = std::function<engine::Json(const engine::Json&, engine::Reader&)>;
    enum class Found { Nothing, Damage, Record };
    struct Attempt {
        Found found = Found::Nothing;
        std::string text;
    };

    SaveFile(std::filesystem::path path, std::string_view readName, std::string_view writeName, bool hasBackup);

    bool ReadWith(const Parser& parse) const;
    Attempt TryRead(const std::filesystem::path& file, const Parser& parse) const;
    /// Returns whether the damaged text held a record.
    bool Salvage(const Attempt& damaged, const Parser& parse) const;
    void SetAside(const std::filesystem::path& file) const;
    void RestoreFromBackup() const;
    std::filesystem::path Backup() const;

    std::filesystem::path path;
    std::string_view readName;
    std::string_view writeName;
    bool hasBackup;
};

}  // namespace Core::Storage
