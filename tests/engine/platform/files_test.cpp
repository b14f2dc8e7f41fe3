/*
 * Runs file writes, folder locks and preferences against a real temporary folder, provoking
 * failures through the operating system and then checking what is left on disk.
 */
#include "engine/platform/files.h"

#include <csignal>

#include <sys/resource.h>

#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

class FilesTest : public EngineTest {
protected:
    // The order matters: each member is built from the one before it, and they are destroyed in
    // reverse, so the folder outlives its users.
    TempFolder folder;
    Files files{folder.Path()};
    Files::Plug plug{files};
};

TEST_F(FilesTest, AWriteThatFailsHalfwayLeavesTheOldFileAndNothingElse) {
    const auto path = folder / "Levels/save.json";
    files.Write(path, "old", {.sync = true});

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again.
    const rlimit tiny{.rlim_cur = 5, .rlim_max = usual.rlim_max};
    // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it turns
    // into a failed write.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(files.Write(path, "far too long"), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(files.Read(path), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder / "Levels")), 1);
}

TEST_F(FilesTest, AFullDiskIsToldFromOtherFailures) {
    const auto isOutOfSpace = [](bool expected) {
        return testing::Throws<FileError>(testing::Property(&FileError::IsOutOfSpace, expected));
    };
    // Linux fails writes to this device with the error for a full disk.
    EXPECT_THAT([&] { files.Append("/dev/full", "x"); }, isOutOfSpace(true));
    EXPECT_THAT([&] { files.Read(folder / "missing"); }, isOutOfSpace(false));
}

TEST_F(FilesTest, AnOwnerOnlyFileDoesNotInheritTheModeOfWhatACrashLeft) {
    using std::filesystem::perms;
    // A mode given on opening counts only when the file is created, so reusing this leftover would
    // keep its own mode.
    files.Append(folder / "secret.tmp", "left over");
    files.Write(folder / "secret", "new", {.ownerOnly = true});
    EXPECT_EQ(files.Read(folder / "secret"), "new");
    EXPECT_EQ(std::filesystem::status(folder / "secret").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(FilesTest, AFolderHasOneUserAtATime) {
    std::optional<FolderLock> first(folder.Path());
    EXPECT_THAT([&] { FolderLock second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Another copy")));
    first.reset();
    EXPECT_NO_THROW(FolderLock third(folder.Path()));
}

TEST_F(FilesTest, PreferencesOutliveTheRunButNotDamageOrAReset) {
    const auto path = folder / "Preferences.json";
    // The temporary is gone after this statement, so the next one can learn the value only from
    // the file.
    Preferences(path).SetInt("a", 7);
    EXPECT_EQ(Preferences(path).GetInt("a"), 7);

    Preferences(path).DeleteAll();
    EXPECT_EQ(Preferences(path).GetInt("a"), 0);

    files.Write(path, R"({"a":7,"b":"x"})");
    EXPECT_EQ(Preferences(path).GetInt("a"), 0);
}

}  // namespace
