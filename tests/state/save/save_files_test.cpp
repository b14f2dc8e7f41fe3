/*
 * Exercises how the profile, level and settings files are read, repaired, backed up and written.
 * Tests put raw text in the game's folder, boot, and compare the loaded records, the log and the
 * files left on disk. WatchedFiles takes the disk's place after a launch or boot to note writes or
 * make them fail. Ordinary saves go through a writer on another thread, so the disk's list is read
 * only after waiting for it. Boot, Kill and Quit are not interchangeable here: several tests
 * depend on the game ending without a last save.
 */
#include <thread>

#include "engine/platform/files.h"
#include "state/boot/game_manager.h"
#include "state/config/asset_manager.h"
#include "state/save/save_file.h"
#include "support/game_test.h"
#include "world/resources/required_resource.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The real disk, which notes what is written and can be made to fail.
class WatchedFiles : public engine::Files {
public:
    using Files::Files;
    /// The save writer may still hold it.
    ~WatchedFiles() override { Core::Storage::SaveFile::WaitForWrites(); }

    // A failing write throws before it is noted or reaches the disk, so Written holds no failed
    // attempts. Only .json files are listed, while writtenByTheGame counts files of every
    // extension.
    void Write(const std::filesystem::path& path, std::string_view content, engine::WriteOptions options) override {
        if (failure != 0) throw engine::FileError(failure, std::generic_category(), path.string());
        if (path.extension() == ".json") written.push_back(path.filename().string() + (options.sync ? " synced" : ""));
        if (std::this_thread::get_id() == game) ++writtenByTheGame;
        Files::Write(path, content, options);
    }

    /// Once the save writer is done.
    const std::vector<std::string>& Written() {
        // The writer appends to this vector from its own thread, so reading it before the wait
        // would be a race. The reference stays tied to the live list: a caller that wants a
        // difference has to copy the size first.
        Core::Storage::SaveFile::WaitForWrites();
        return written;
    }

    // An errno value such as ENOSPC that every write throws, or 0 to let writes through.
    int failure = 0;
    /// Files written on the game's own thread, the one that runs the frames.
    int writtenByTheGame = 0;

private:
    // Taken when the object is built, so it has to be built on the thread that runs the frames.
    std::thread::id game = std::this_thread::get_id();
    std::vector<std::string> written;
    // Declared last, so the members that Write uses are ready before it is built.
    Plug plug{*this};
};

class SaveFiles : public GameTest {
protected:
    // Gives the counters of something that costs 100 money with `amount` of it paid, so
    // PaidOf100(30) is saved as 30. The config is looked up through the running game, so call it
    // only after a boot.
    static RequiredResources PaidOf100(int amount) {
        const auto money = Core::AssetManager::I()->Config().GetResourceDataByType(ResourceType::Money);
        RequiredResources counters(ResourceCollection{{{money, 100}}});
        counters.Find(ResourceType::Money)->Add(amount);
        return counters;
    }

    void EmptyTheFolder() {
        // The game goes first, so that it does not write into the folder that is being emptied.
        Kill();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
    }
};

TEST_F(SaveFiles, EveryKeyIsReadAndWrittenInItsPlace) {
    // The values are picked to show loss. 9007199254740993 is 2^53 + 1, which a double would round
    // to ...992, so it has to stay an integer all the way. Resource 999 has to survive as it is,
    // and so does the non-ASCII milestone id. The texts are compared byte for byte, so key order
    // counts as well.
    const std::map<std::string, std::string> files{
        {"gamedata.json",
         R"({"player":{"noAds":true,"starterPack":false,"startTutorialDone":true,"alreadyPurchasedX2Tickets":true,)"
         R"("firstInterstitialWatched":true,"starterPacks":[1],"lastSaveTime":9007199254740993,"noAdsDiscountStartTime":7,)"
         R"("timeWhenDailyOfferAvailable":8,"currentLevelIndex":1,"unlockedResources":[2,999],"unlockedLevels":[0,1],)"
         R"("levelLastEntryServerTime":[],"inventoryResources":[{"t":3,"a":4,"e":5,"s":6},{"t":44,"a":1,"e":1,"s":0}],)"
         R"("popupIdleMoneyTakeTimestamps":{"keys":[0,1],"values":[11,12]}},"currency":{"money":0,"earned":2,"spend":3},)"
         R"("buff":{"buffs":[{"type":2,"seconds":30}]}})"},
        {"Levels/Level_1.json",
         R"({"c":[{"i":9,"s":1,"u":true,"c":false,"r":[{"t":3,"a":20}]},{"i":2,"s":0,"u":false,"c":true,"r":[]}],)"
         R"("i":[{"i":4,"u":true,"c":false}],"m":[{"i":"größe","cA":1,"tA":2,"u":true,"c":false}],"p":[{"i":1,"cI":3}],)"
         R"("s":[{"i":5,"sR":[{"t":3,"a":2,"rV":4}]}],"w":[{"i":6,"s":2,"u":true,"c":false,"r":[{"t":3,"a":7}]}],)"
         R"("z":[{"z":3,"ul":1,"uv":2}],"ck":[{"i":8,"n":3}],"rp":[{"i":1,"o":2,"sR":[{"t":3,"a":10,"rV":30}]}],)"
         R"("highestConstructionRewardedAmount":150})"},
        {"Settings.json", R"({"musicVolume":0.3,"soundVolume":0.5,"musicMuted":true,"soundMuted":false,)"
                          R"("hapticsEnabled":false,"qualityTierIndex":1})"},
    };
    for (const auto& [name, text] : files) WriteFile(name, text);
    Boot();
    // Emptied once loaded, so that the texts compared below can only come from the saves.
    for (const auto& [name, text] : files) WriteFile(name, "");

    Saves().Save(false);
    Saves().SaveCurrentLevel();
    Saves().SaveSettings();

    for (const auto& [name, text] : files) EXPECT_EQ(ReadFile(name), text);
    // The backup holds the text just saved, not the one before it.
    EXPECT_EQ(ReadFile("gamedata.bckp"), files.at("gamedata.json"));
    EXPECT_EQ(ReadFile("Levels/Level_1.bckp"), files.at("Levels/Level_1.json"));
}

TEST_F(SaveFiles, OlderAndPartialFilesKeepTheDefaultsOfWhatTheyLack) {
    // The space, the line break and the unknown key "hat" do not count as damage.
    WriteFile("gamedata.json", " {\"player\":{\"noAds\":true,\"hat\":3},\"currency\":{\"money\":250}}\n");
    WriteFile("Levels/Level_0.json", R"({"p":[{"i":1,"cI":4},{"i":1,"cI":9}]})");
    WriteFile("Settings.json", R"({"musicMuted":true})");
    Boot();

    EXPECT_TRUE(Profile().noAds);
    EXPECT_EQ(Profile().unlockedLevels, std::vector{0});
    EXPECT_EQ(Profile().timeWhenDailyOfferAvailable, -1);
    // Two records share id 1: the first, with 4, is kept and the later 9 is dropped.
    EXPECT_EQ(LevelRecord().GetPitStopSaveData(1).currentProgressionCarIndex, 4);
    EXPECT_EQ(LevelRecord().pitStops.size(), 1u);
    EXPECT_THAT(ReadFile("Settings.json"),
                HasSubstr(R"("musicMuted":true,"soundMuted":false,"hapticsEnabled":true,"qualityTierIndex":2)"));

    EXPECT_EQ(Money(), 250) << "the old purse moves into the wallet";
    Boot();
    EXPECT_EQ(Money(), 250) << "once, even across a kill";
    // The move is booked as 250 spent from the old purse, which keeps the second boot from adding
    // it again and making 500.
    EXPECT_EQ(Saves().SaveData().currency.spend, 250);
}

TEST_F(SaveFiles, DamageLosesNothingThatABackupHolds) {
    // No value means that the file is missing. `unreadable` is false for missing and blank files,
    // which are replaced without a log entry, a report or a .corrupt copy.
    struct Damage {
        std::optional<std::string> profile;
        std::optional<std::string> level;
        bool unreadable = true;
    };
    // Some of these are valid JSON whose values do not fit. 2147483648 is one more than an int
    // holds, and 4294967299 is 2^32 + 3, which would pass for type 3 if it were cut to 32 bits.
    // The length of 4 is spelled out because a plain literal would end at the zero byte.
    const std::vector<Damage> cases{
        {std::nullopt, std::nullopt, false},
        {"", "", false},
        {" \n", "\t", false},
        {R"({"player":{"noA)", R"({"c":[{"i")"},
        {std::string(64, '\0'), std::string("{}\0{", 4)},
        {"[]", "7"},
        {R"({"player":{"noAds":"yes"}})", R"({"c":{"i":1}})"},
        {R"({"player":{"popupIdleMoneyTakeTimestamps":{"keys":[0,1],"values":[5]}}})", R"({"m":[{"i":3}]})"},
        {R"({"player":{"inventoryResources":[{"t":3,"a":2147483648}]}})",
         R"({"highestConstructionRewardedAmount":1e300})"},
        {R"({"player":{"inventoryResources":[{"t":4294967299,"a":1}]}})", R"({"z":[{"z":99999999999999999999}]})"},
    };
    for (const Damage& damage : cases) {
        for (const bool backedUp : {true, false}) {
            SCOPED_TRACE(damage.profile.value_or("missing") + (backedUp ? ", with a backup" : ", without a backup"));
            EmptyTheFolder();
            if (damage.profile) WriteFile("gamedata.json", *damage.profile);
            if (damage.level) WriteFile("Levels/Level_0.json", *damage.level);
            if (backedUp) {
                WriteFile("gamedata.bckp", R"({"player":{"inventoryResources":[{"t":3,"a":120}]}})");
                WriteFile("Levels/Level_0.bckp", R"({"highestConstructionRewardedAmount":40})");
            }
            Boot();
            // The second start shows that the recovery was written: the log counts below cover
            // both starts and still allow only one entry for each file.
            QuitAndBoot();

            EXPECT_EQ(Money(), backedUp ? 120 : 0);
            EXPECT_EQ(LevelRecord().highestConstructionRewardedAmount, backedUp ? 40 : 0);
            EXPECT_EQ(log.Take("[Load: "), damage.unreadable);
            EXPECT_EQ(log.Take("[LoadLevel (FromJson): "), damage.unreadable);
            // One report for the profile and one for the level.
            EXPECT_EQ(AnalyticsEvents("exception_data").size(), damage.unreadable ? 2u : 0u);
            // The damaged text is set aside unchanged, even when the backup took over.
            EXPECT_EQ(ReadFile("gamedata.corrupt"), damage.unreadable ? *damage.profile : "");
            EXPECT_EQ(ReadFile("Levels/Level_0.corrupt"), damage.unreadable ? *damage.level : "");
        }
    }
}

TEST_F(SaveFiles, OneBadFieldCostsOnlyItselfWhenTheBackupCannotServe) {
    const std::string wallet = R"("inventoryResources":[{"t":3,"a":120},{"t":44,"a":7}])";
    // Each entry keeps 120 money and 7 tickets readable around one fault: lists of unequal length,
    // a wrong type, bytes that are not valid UTF-8, or stray items in the wallet's list. The byte
    // E9 ends its string without the bytes that must follow it, and C0 80 is an overlong form that
    // UTF-8 forbids.
    const std::string badFields[] = {
        wallet + R"(,"popupIdleMoneyTakeTimestamps":{"keys":[0,1],"values":[5]})",
        wallet + R"(,"noAds":"yes")",
        wallet + ",\"hat\":\"caf\xE9\"",
        "\"inventoryResources\":[{\"t\":3,\"a\":120},{\"t\":44,\"a\":7,\"e\":\"\xC0\x80\"}]",
        R"("inventoryResources":[{"t":3,"a":120},"x",[],{"t":44,"a":7}])",
    };
    for (const std::string& fields : badFields) {
        for (const bool damagedBackup : {false, true}) {
            SCOPED_TRACE(fields + (damagedBackup ? ", with a damaged backup" : ""));
            EmptyTheFolder();
            const std::string profile = R"({"player":{"unlockedLevels":[0,1],)" + fields + "}}";
            WriteFile("gamedata.json", profile);
            if (damagedBackup) WriteFile("gamedata.bckp", R"({"player":{"noA)");
            Boot();

            EXPECT_EQ(Money(), 120);
            EXPECT_EQ(Profile().GetResourceSaveByType(ResourceType::RewardTicket).amount, 7);
            EXPECT_EQ(Profile().unlockedLevels, (std::vector{0, 1}));
            EXPECT_FALSE(Profile().noAds);
            // A damaged backup adds an entry of its own; a missing one adds none.
            EXPECT_EQ(log.Take("[Load: "), damagedBackup ? 2 : 1);
            EXPECT_EQ(ReadFile("gamedata.corrupt"), profile);

            // A kill instead of a quit, so that the repaired profile has to be on disk from the
            // load itself. The log then stays empty because the rewritten file reads without
            // trouble.
            Kill();
            Boot();
            EXPECT_EQ(Money(), 120) << "what was kept has been written";
            EXPECT_EQ(log.Take("[Load: "), 0);
        }
    }
}

TEST_F(SaveFiles, ADamagedListKeepsEachSoundRecordAsItWas) {
    // Each damaged level beside the sound level that holds what can be kept of it. The damage comes first in each
    // keyed list, where a record that took another's key would push the real one out.
    const struct {
        std::string damaged, sound;
    } levels[] = {
        {R"({"c":[{"i":"7","s":3,"c":true},{"i":0,"s":1,"u":true,"r":[{"t":3,"a":20}]},{"i":2,"s":2}]})",
         R"({"c":[{"i":0,"s":1,"u":true,"r":[{"t":3,"a":20}]},{"i":2,"s":2}]})"},
        {R"({"c":[5,{"i":0,"s":1,"u":true},[],{"i":2,"s":2,"c":true}],"i":["x",{"i":4,"u":true}]})",
         R"({"c":[{"i":0,"s":1,"u":true},{"i":2,"s":2,"c":true}],"i":[{"i":4,"u":true}]})"},
        {R"({"c":[{"i":0,"s":"three","u":true,"r":[{"t":3,"a":20}]},{"i":2,"s":2}],"p":[{"i":1,"cI":true}]})",
         R"({"c":[{"i":0,"u":true,"r":[{"t":3,"a":20}]},{"i":2,"s":2}],"p":[{"i":1}]})"},
        {R"({"m":[{"i":7,"cA":5},{"i":"","cA":1,"tA":2,"u":true},{"i":"sold","cA":3}],)"
         R"("p":[{"i":1.5,"cI":9},{"i":0,"cI":2}]})",
         R"({"m":[{"i":"","cA":1,"tA":2,"u":true},{"i":"sold","cA":3}],"p":[{"i":0,"cI":2}]})"},
        {R"({"s":[{"i":4294967296,"sR":[{"t":3,"a":9}]},{"i":0,"sR":[{"t":3,"a":2,"rV":4}]}],)"
         R"("ck":[{"i":null},{"i":8,"n":3}],"w":[{"i":[0],"s":4},{"i":0,"s":1}]})",
         R"({"s":[{"i":0,"sR":[{"t":3,"a":2,"rV":4}]}],"ck":[{"i":0},{"i":8,"n":3}],"w":[{"i":0,"s":1}]})"},
        {R"({"z":[{"z":1,"ul":1,"uv":2},5,{"z":3,"ul":2}],"rp":[true,{"i":1,"o":2,"sR":[{"t":3,"a":10},"x"]}],)"
         R"("c":[{"i":0,"r":[[],{"t":3,"a":20}]}]})",
         R"({"z":[{"z":1,"ul":1,"uv":2},{"z":3,"ul":2}],"rp":[{"i":1,"o":2,"sR":[{"t":3,"a":10}]}],)"
         R"("c":[{"i":0,"r":[{"t":3,"a":20}]}]})"},
    };
    // A record whose key cannot be read is dropped, since falling back to 0 would take the place
    // of the real record 0; 4294967296, which is 2^32, would become 0 in 32 bits. A bad value
    // elsewhere costs only that field, so "s":"three" leaves its record with the default state. A
    // null key counts as absent, which is why {"i":null} matches {"i":0}.
    for (const auto& [damaged, sound] : levels) {
        SCOPED_TRACE(damaged);
        EmptyTheFolder();
        WriteFile("Levels/Level_0.json", sound);
        Boot();
        // The sound level goes through the same load and dump, so the expected text carries the
        // same defaults and key order as the repaired one.
        const std::string kept = engine::ToJson(LevelRecord()).Dump();

        EmptyTheFolder();
        WriteFile("Levels/Level_0.json", damaged);
        Boot();
        EXPECT_EQ(engine::ToJson(LevelRecord()).Dump(), kept);
        EXPECT_EQ(log.Take("[LoadLevel (FromJson): "), 1);
        EXPECT_EQ(ReadFile("Levels/Level_0.json"), kept) << "what was kept is written back at once";
    }
}

TEST_F(SaveFiles, ABackupCountsEvenWhenTheDiskIsTooFullToCopyItBack) {
    WriteFile("gamedata.bckp", R"({"player":{"inventoryResources":[{"t":3,"a":120}]}})");
    // Launch stops short of loading the saves, which leaves room to swap in the failing disk
    // before Ready reads them.
    Launch();
    WatchedFiles disk(folder.Path());
    disk.failure = ENOSPC;
    Game().Ready();

    EXPECT_EQ(Money(), 120);
    EXPECT_EQ(log.Take("[RestoreFromBackup: "), 1);
    // Only the failed restore is counted exactly; how often the full disk is logged is left open.
    log.Take("No space left");
}

TEST_F(SaveFiles, TheGameStartsWithDamagedSettingsAndNoPlaceForLevelFiles) {
    WriteFile("Settings.json", R"({"musicVolume":0.2,"soundVolume":"loud"})");
    WriteFile("Levels", "a file where the folder should be");
    Boot();

    // Settings are not repaired field by field as the profile is: the bad soundVolume also costs
    // the readable 0.2, and the volume returns to 1.
    EXPECT_EQ(Saves().SettingsData().musicVolume, 1);
    EXPECT_EQ(log.Take("[LoadSettings: "), 1);
    EXPECT_EQ(log.Take("[LoadLevel (FromJson): "), 1);
    // Saving the level fails because its folder cannot be made, but the boot carries on.
    EXPECT_GT(log.Take("[SaveLevel: "), 0);
}

TEST_F(SaveFiles, AFrameThatSavesLeavesTheDiskToTheWriterWhichKeepsTheOrder) {
    Boot();
    WatchedFiles disk(folder.Path());
    for (int amount : {5, 6, 7}) {
        LevelRecord().highestConstructionRewardedAmount = amount;
        // The record is changed directly, which the save cannot notice, so the level has to be
        // marked for Save to take it along.
        Saves().MarkLevelChanged();
        Saves().Save();
    }
    EXPECT_EQ(disk.writtenByTheGame, 0);
    // Each round writes the level before the wallet, and no round is skipped or merged with a
    // later one.
    EXPECT_THAT(disk.Written(), testing::ElementsAre("Level_0.json", "gamedata.json", "Level_0.json", "gamedata.json",
                                                     "Level_0.json", "gamedata.json"));
    EXPECT_THAT(ReadFile("Levels/Level_0.json"), HasSubstr(":7}"));
    EXPECT_EQ(ReadFile("Levels/Level_0.bckp"), ReadFile("Levels/Level_0.json"));

    Saves().SaveEverything();
    EXPECT_EQ(disk.writtenByTheGame, 4) << "a save that waits for the disk writes at once";
}

TEST_F(SaveFiles, AFullDiskIsShownToThePlayerAndOtherFailuresAreReported) {
    Boot();
    WatchedFiles disk(folder.Path());

    disk.failure = EIO;
    Saves().Save();
    // The write fails away from the frame that asked for it, so a frame is run before looking for
    // the outcome.
    Game().Frame();
    EXPECT_EQ(log.Take("[Save: " + (folder / "gamedata.json").string() + "]"), 1);
    EXPECT_THAT(Do("texts").Dump(), Not(HasSubstr("Disk full")));

    // An exceeded quota is shown to the player just like a full disk.
    disk.failure = EDQUOT;
    Saves().Save();
    Game().Frame();
    EXPECT_THAT(Do("texts").Dump(), HasSubstr("Disk full"));
    // The one report is from the EIO failure; the full disk adds none.
    EXPECT_EQ(AnalyticsEvents("exception_data").size(), 1u);

    disk.failure = 0;
    // Copied before the save, because Written returns the list that is about to grow.
    const std::size_t before = disk.Written().size();
    Saves().SaveCurrentLevel();
    EXPECT_THAT(std::vector(disk.Written().begin() + static_cast<std::ptrdiff_t>(before), disk.Written().end()),
                testing::ElementsAre("Level_0.json", "gamedata.json"))
        << "the wallet that was not written goes out with the level";
}

TEST_F(SaveFiles, QuittingBeforeTheyAreLoadedLeavesThemAlone) {
    const std::map<std::string, std::string> files{
        {"gamedata.json", R"({"player":{"noAds":true}})"},
        {"gamedata.bckp", R"({"player":{}})"},
        {"Levels/Level_0.json", R"({"p":[{"i":1,"cI":4}]})"},
        {"Settings.json", R"({"musicMuted":true})"},
    };
    for (const auto& [name, text] : files) WriteFile(name, text);
    Launch();
    // One frame is enough for the manager to exist but not for the saves to be loaded. A save on
    // the way out would therefore write defaults over the player's files.
    Game().Frame();
    ASSERT_TRUE(GameDataManager::I());
    ASSERT_FALSE(Profile().noAds) << "the boot should still be waiting for the SDK";
    Quit();

    for (const auto& [name, text] : files) EXPECT_EQ(ReadFile(name), text);
    EXPECT_THAT(ReadFile("Levels/Level_0.bckp"), IsEmpty());
}

TEST_F(SaveFiles, AKillFindsTheWalletAndTheLevelInStep) {
    WriteFile("gamedata.json", R"({"player":{"inventoryResources":[{"t":3,"a":100}]}})");
    Boot();
    // Changes both halves in memory: the wallet loses 30 and the level records what has been paid
    // in all. A kill between two separate saves would lose the money or give the lift for free.
    const auto pay = [](int inAll) {
        Profile().RemoveResource(ResourceType::Money, 30);
        LevelRecord().SetConstructionData(1, 0, PaidOf100(inAll), false);
    };
    const auto paid = [] { return LevelRecord().GetConstructionSaveData(1).resources.at(0).amount; };
    // Asked for ahead of the payments, because a new record causes a level write of its own and
    // that must not be what saves them.
    LevelRecord().GetConstructionSaveData(1);

    pay(30);
    Wait(0.2);
    // Booted without a quit, so only what the wallet's delayed save has written is found: 100 - 30
    // = 70, with 30 paid.
    Boot();
    EXPECT_EQ(std::pair(Money(), paid()), std::pair(70, 30)) << "the wallet's save takes the level along";

    pay(60);
    Saves().SaveCurrentLevel();
    Boot();
    // This time the level's save comes first and has to bring the wallet: 70 - 30 = 40, with 60
    // paid.
    EXPECT_EQ(std::pair(Money(), paid()), std::pair(40, 60)) << "and the other way round";
}

TEST_F(SaveFiles, EveryWayOutGathersTheScenesStateAndWaitsForTheDisk) {
    const std::map<std::string, std::function<void()>> waysOut{
        {"pause", [this] { Game().Pause(); }},
        {"quit", [this] { Game().Quit(); }},
        {"restart", [] { GameManager::I()->RestartScene(); }},
        {"switch", [] { GameManager::I()->SwitchLevel(1); }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        EmptyTheFolder();
        Boot();
        Profile().GetResourceSaveByType(ResourceType::Money);
        // These values exist only once the save moment is announced, so finding 77 and 5 in the
        // files shows that the listeners ran before the files were written.
        Saves().OnSaveMoment.Add(engine::Owner::Run(), [] {
            LevelRecord().highestConstructionRewardedAmount = 77;
            Profile().AddResource(ResourceType::Money, 5);
        });
        WatchedFiles disk(folder.Path());
        leave();

        // Synced writes are required here, as the process may end right after. Other writes may
        // come along.
        EXPECT_THAT(disk.Written(), testing::IsSupersetOf({"Level_0.json synced", "gamedata.json synced"}));
        EXPECT_THAT(ReadFile("Levels/Level_0.json"), HasSubstr(":77}"));
        EXPECT_THAT(ReadFile("gamedata.json"), HasSubstr(R"({"t":3,"a":5,)"));
    }
}

TEST_F(SaveFiles, AResetStaysFreshThroughTheRestart) {
    WriteFile("gamedata.json", R"({"player":{"currentLevelIndex":1,"inventoryResources":[{"t":3,"a":100}]}})");
    WriteFile("Levels/Level_0.json", R"({"highestConstructionRewardedAmount":40})");
    Boot();
    // This listener puts a pit stop into the record at each save moment, as a live scene would, so
    // the restart could fill the deleted save again.
    Saves().OnSaveMoment.Add(engine::Owner::Run(), [] { LevelRecord().SetPitStopSaveData(1, 5, false); });

    GameDataManager::DeleteAllLevelSaves();
    Saves().DeleteLevelSave();
    Saves().Delete();
    GameManager::I()->RestartScene();
    // A late change between the restart and the load, which must not reach the fresh save either.
    LevelRecord().SetPitStopSaveData(2, 5, true);
    Game().Ready();

    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Profile().currentLevelIndex, 0);
    EXPECT_EQ(LevelRecord().highestConstructionRewardedAmount, 0);
    // Level_1 was the current level before the reset, and neither pit stop may turn up in its
    // file.
    EXPECT_THAT(ReadFile("Levels/Level_1.json"), HasSubstr(R"("p":[])"));
}

TEST_F(SaveFiles, TheLevelIsWrittenForANewRecordAndForAChangeThatAsksForIt) {
    Boot();
    WatchedFiles disk(folder.Path());
    // Counts the .json writes that one change causes. Written waits for the writer both times, so
    // no write slips into the next count.
    const auto writesOf = [&disk](auto change) {
        const std::size_t before = disk.Written().size();
        change(LevelRecord());
        return disk.Written().size() - before;
    };

    // The flag is false, but record 7 is new and that alone causes a write. The next call asks for
    // one and changes nothing, so none follows.
    EXPECT_EQ(writesOf([](LevelSave& level) { level.UnlockConstruction(7, false); }), 1u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.UnlockConstruction(7, true); }), 0u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.CompleteConstruction(7, true); }), 1u);
    // One write for the new record and one for the change of state. Repeating the call writes
    // nothing, and turning the state back writes once.
    EXPECT_EQ(writesOf([](LevelSave& level) { level.SetInteractableCompletedState(7, true, true); }), 2u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.SetInteractableCompletedState(7, true, true); }), 0u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.SetInteractableCompletedState(7, false, true); }), 1u);
    // Nothing is stored under 3 yet, so removing it changes nothing.
    EXPECT_EQ(writesOf([](LevelSave& level) { level.RemoveCookSaveData(3); }), 0u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.SetCookSaveData(3, 2, false); }), 1u);
    EXPECT_EQ(writesOf([](LevelSave& level) { level.RemoveCookSaveData(3); }), 1u);
    EXPECT_EQ(LevelRecord().GetCookSaveData(3).numberOfPreparedResources, 0);
    // Asking for a zone's upgrade at level -1 must not add a record, which would cause a write.
    EXPECT_EQ(writesOf([](LevelSave& level) { level.GetZoneUpgradeSaveData(ZoneType::Zone1, -1); }), 0u);
}

TEST_F(SaveFiles, AZonesDesignIsTheEarliestOfItsHighestLevel) {
    WriteFile("Levels/Level_0.json",
              R"({"z":[{"z":1,"ul":1,"uv":0},{"z":1,"ul":2,"uv":3},{"z":1,"ul":2,"uv":1},{"z":3,"ul":5,"uv":2}]})");
    Boot();

    // Two records share the top level 2, with variants 3 and 1; the one listed first wins, so the
    // answer is 3.
    EXPECT_EQ(LevelRecord().GetZoneUpgradeSaveData(ZoneType::Zone1, LevelSave::highestLevel)->upgradeVariant, 3);
    EXPECT_EQ(LevelRecord().GetZoneUpgradeSaveData(ZoneType::Zone1, 2)->upgradeVariant, 3);
    // Level 5 is stored for another zone only, so Zone1 has no record to give.
    EXPECT_FALSE(LevelRecord().GetZoneUpgradeSaveData(ZoneType::Zone1, 5));
    // A zone without a record in the file answers with level 0 instead of nothing.
    EXPECT_EQ(LevelRecord().GetZoneUpgradeSaveData(ZoneType::Junkyard, LevelSave::highestLevel)->upgradeLevel, 0);
    EXPECT_TRUE(LevelRecord().ZoneUpgradeSaveExist(ZoneType::Junkyard, 0));
}

}  // namespace
