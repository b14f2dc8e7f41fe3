#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/seam.h"

namespace engine {

/// What every operation of `Files` throws.
class FileError : public std::system_error {
public:
    using std::system_error::system_error;

    /// The disk or the user's quota is full: the one failure that the player can do something about.
    bool IsOutOfSpace() const;
};

struct WriteOptions {
    bool sync = false;       ///< Waits for the disk, so that the file survives a power cut. Costs milliseconds.
    bool ownerOnly = false;  ///< Mode 0600, for a file that may hold secrets.
};

/// The player's files. A test derives from it to make an operation fail.
class Files : public Seam<Files> {
public:
    /// Creates the folder when it is missing.
    explicit Files(const std::filesystem::path& dataFolder);
    virtual ~Files() = default;

    /// Where everything that outlives a run is kept. Absolute.
    const std::filesystem::path& DataFolder() const { return dataFolder; }

    virtual bool Exists(const std::filesystem::path& path) const;
    virtual std::string Read(const std::filesystem::path& path) const;

    /// Replaces the file whole, by way of a temporary file and a rename: after a failure or a crash it still holds
    /// its previous content. Creates missing folders.
    virtual void Write(const std::filesystem::path& path, std::string_view content, WriteOptions options = {});

    /// Adds to the end of a file, creating it when it is missing. For logs: a crash can cut the addition short.
    virtual void Append(const std::filesystem::path& path, std::string_view content);

    /// Replaces `to` when it exists.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    virtual void CreateFolder(const std::filesystem::path& path);

    /// Removes a file, or a folder with all it holds. A missing one is no error.
    virtual void Remove(const std::filesystem::path& path);

private:
    std::filesystem::path dataFolder;
};

/// Keeps a second copy of the game from writing over the saves of the first. The system lets go of the lock when
/// the process ends, however it ends.
class FolderLock {
public:
    /// Throws a `std::runtime_error`, worded for the player, when the folder is taken.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
};

}  // namespace engine
