/*
 * Runs the garage-drive program as a child process and judges it by its exit code, its JSON
 * replies and the save files it leaves. Commands go in through one file and replies come out
 * through another, so a test can read the replies while the program still plays. The kill test
 * then boots the same data folder in this process and compares what was loaded with the last whole
 * reply.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/data/codec.h"
#include "engine/platform/install.h"
#include "state/save/save_data.h"
#include "support/game_test.h"
#include "support/process.h"

namespace {

using engine::Json;
using testing::HasSubstr;

/// The real `garage-drive`, as a program of its own.
class CommandLine : public GameTest {
protected:
    Process Drive(std::vector<std::string> options, const std::string& commands = "") {
        // The stream is a temporary, so it is flushed and closed before the process opens the
        // file.
        std::ofstream(scratch / "commands") << commands;
        options.insert(options.begin(), engine::ProgramFolder() / "garage-drive");
        return {options, scratch / "replies", scratch / "commands"};
    }

    // Kept apart from the data folder, which the kill test wipes between profiles.
    TempFolder scratch;
};

TEST_F(CommandLine, BadContentIsNamedWithItsLineAndFailsTheCheck) {
    WriteFile("level.jsonc", "{ \"objects\": [\n  { \"components\": { \"Nonsense\": {} } } ] }");
    Process drive = Drive({"--check-content", "--content", folder.Path()});
    EXPECT_EQ(drive.Wait(), 1);
    EXPECT_THAT(drive.Output(), HasSubstr("level.jsonc:2: there is no component type \"Nonsense\"\n"));
}

TEST_F(CommandLine, AFailedCommandIsAnsweredAndTheRestStillRun) {
    Process drive = Drive({"--data-dir", folder.Path()}, "wait soon\nready\n");
    EXPECT_EQ(drive.Wait(), 1);
    EXPECT_THAT(drive.Output(), HasSubstr(R"({"ok":false,"error":"soon is not a number"})"));
    EXPECT_THAT(drive.Output(), HasSubstr(R"({"ok":true,"seconds":)"));
}

TEST_F(CommandLine, TheSameSeedPlaysTheSameGameWithOrWithoutPictures) {
    std::vector<std::string> saves;
    for (const std::string& between : {std::string(), "shot " + (scratch / "shot.png").string() + "\n"}) {
        // A new folder for each pass, or the second would carry on from the first one's save.
        const TempFolder data;
        Process drive = Drive({"--data-dir", data.Path(), "--seed", "7", "--now", "1800000000"},
                              "autoplay 40\n" + between + "autoplay 80\n");
        ASSERT_EQ(drive.Wait(), 0) << drive.Output();
        saves.push_back(Contents(data / "gamedata.json") + Contents(data / "Levels/Level_0.json"));
    }
    // Shows that the run got somewhere, since two saves of a game that stood still would also be
    // equal.
    EXPECT_THAT(saves[0], HasSubstr(R"("startTutorialDone":true)"));
    EXPECT_EQ(saves[0], saves[1]);
}

using LongKills = CommandLine;

// Counts matches that do not overlap: "aa" occurs once in "aaa". The word must not be empty, or
// the search would not advance.
int Occurrences(std::string_view text, std::string_view word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

/// The level's record in the last reply that was written whole.
LevelSave LastRecordSeen(const std::string& output) {
    LevelSave record;
    std::istringstream lines(output);
    // Reading a line hits the end of the file when no newline closes it, so a reply cut short by
    // the kill is dropped here.
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (line.starts_with(R"({"ok":true,"fields")"))
            engine::FromJson(Json::Parse(line)["fields"]["LevelSaveData"], record);
    }
    return record;
}

TEST_F(LongKills, NoKillLosesAPurchaseOrAnUnlock) {
    constexpr int Kills = 200;
    constexpr int KillsPerProfile = 50;
    std::string commands;
    for (int i = 0; i < 1000; ++i) commands += "autoplay 2 on\nget GameDataManager GameDataManager\n";
    UseShippedGarages();
    engine::Random random(1);
    std::size_t purchasesChecked = 0;

    for (int kill = 0; kill < Kills && !HasFailure(); ++kill) {
        // The game booted in the round before must be gone before another process plays in its
        // folder.
        Kill();
        // Rounds 0, 50, 100 and 150 start a new profile; the others go on from what the last kill
        // left.
        if (kill % KillsPerProfile == 0) std::filesystem::remove_all(folder.Path());
        Process drive =
            Drive({"--data-dir", folder.Path(), "--seed", std::to_string(kill), "--now", std::to_string(*settings.now)},
                  commands);
        // The kill comes after a stretch of play counted in replies, which a busy machine does not shorten, and then
        // anywhere in the next moment, which may fall inside a write.
        const int repliesBeforeKill = random.Range(5, 30);
        ASSERT_TRUE(Eventually([&] { return Occurrences(drive.Output(), R"("fields")") >= repliesBeforeKill; }))
            << drive.Output();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20'000)));
        drive.Stop(SIGKILL);

        const LevelSave seen = LastRecordSeen(drive.Output());
        Boot();
        const auto expectKept = [&](const auto& before, const LevelSave::ConstructionSaveData& after) {
            // Tuples compare stage first, so stage 2 unfinished counts as later than stage 1
            // completed. Later is fine, as play went on after the reply.
            EXPECT_GE(std::tie(after.stage, after.completed), std::tie(before.stage, before.completed))
                << before.levelElementIndex;
            EXPECT_GE(after.unlocked, before.unlocked) << before.levelElementIndex;
            purchasesChecked += before.completed;
        };
        for (const auto& before : seen.constructions)
            expectKept(before, LevelRecord().GetConstructionSaveData(before.levelElementIndex));
        for (const auto& before : seen.workerUpgrades)
            expectKept(before, LevelRecord().GetWorkerUpgradesSaveData(before.levelElementIndex));
    }
    // Guards against passing with nothing to compare: 200 kills must have checked more than 400
    // completed records.
    EXPECT_GT(purchasesChecked, 2u * Kills);
}

}  // namespace
