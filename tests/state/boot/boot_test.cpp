/*
 * Checks how the game starts, moves between garages and applies its quality settings. Files and
 * remote configuration are written before Boot, which reads them. After a level switch,
 * Game().Ready() lets the load finish before the result is looked at. The last tests cover the
 * tier chosen for a device and how often a logged exception sends the saves.
 */
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/scene/routines.h"
#include "engine/widgets/slider.h"
#include "state/boot/game_manager.h"
#include "state/boot/scene_controller.h"
#include "state/config/device_info.h"
#include "state/level/level_manager.h"
#include "support/game_test.h"

namespace {

using Core::SceneManagement::SceneController;
using Levels::LevelManager;
using testing::HasSubstr;
using testing::Not;

using Booting = GameTest;

TEST_F(Booting, EveryShippedGarageStartsBehindABarThatFills) {
    UseShippedGarages();
    Launch();
    Game().Frame();
    // Found after a single frame, while the load still stands at 10%, and read again once the load
    // has ended.
    const auto bar = engine::FindFirst<engine::Slider>();
    EXPECT_THAT(Do("texts").Dump(), HasSubstr("10%"));
    Game().Ready();
    EXPECT_EQ(bar->Value(), 1);

    // Level indexes count from 0 and scene names from 1, so index 2 is scenes/garage_3. The unlock
    // made in that last garage adds no further entry to unlockedLevels.
    for (int levelIndex = 0; levelIndex < 3; ++levelIndex) {
        EXPECT_EQ(LevelManager::I()->LevelIndex(), levelIndex);
        EXPECT_EQ(engine::Scenes::Active().Name(), fmt::format("scenes/garage_{}", levelIndex + 1));
        LevelManager::I()->UnlockNextLevel(true);
        Game().Ready();
    }
    EXPECT_EQ(Profile().unlockedLevels, (std::vector{0, 1, 2}));
    EXPECT_TRUE(Profile().startTutorialDone);
}

TEST_F(Booting, AnUnknownLevelBecomesTheFirstWithItsOwnRecord) {
    // No garage has index 17. The fallback to 0 must come before the level record is read, or the
    // 40 from Level_0.json would not be found.
    WriteFile("gamedata.json", R"({"player":{"currentLevelIndex":17}})");
    WriteFile("Levels/Level_0.json", R"({"highestConstructionRewardedAmount":40})");
    Boot();

    EXPECT_EQ(Profile().currentLevelIndex, 0);
    EXPECT_EQ(LevelRecord().highestConstructionRewardedAmount, 40);
}

TEST_F(Booting, ASwitchKeepsEachRecordInItsOwnFileAndIgnoresASecond) {
    Boot();
    LevelRecord().SetPitStopSaveData(1, 6, false);
    // With time standing still, the switch below must not depend on scaled time to finish.
    engine::Time::SetScale(0);
    GameManager::I()->SwitchLevel(1);
    // Saves while the switch is still under way. The old record, marked by its 6, has to go to the
    // file of level 0 and must not turn up in that of level 1. The second switch is dropped, so
    // the index ends at 1 and not 2.
    Saves().SaveCurrentLevel();
    GameManager::I()->SwitchLevel(2);
    Game().Ready();

    EXPECT_EQ(LevelManager::I()->LevelIndex(), 1);
    EXPECT_THAT(ReadFile("Levels/Level_0.json"), HasSubstr(R"("cI":6)"));
    EXPECT_THAT(ReadFile("Levels/Level_1.json"), Not(HasSubstr(R"("cI":6)")));
}

TEST_F(Booting, FiftyRestartsAndSwitchesLeaveNothingBehind) {
    SetRemoteConfig(R"({ "game_config": { "idleLimits": [0] } })");  // Idle money would pile up between visits.
    Boot(R"([{ "name": "Zone1", "use": "levels/zone", "children": [
        { "name": "Rack", "use": "stations/rack", "position": [20, 0, 0] },
        { "name": "Pay", "use": "stations/money_stack", "position": [0, 0, 20], "with": { "index": 1 } },
        { "name": "Buy", "use": "stations/construction", "position": [-20, 0, 0], "with": { "index": 1, "unlocked": true } },
        { "name": "Step", "use": "levels/milestone", "with": { "id": "new_lift" } }] }])");
    // Counts objects, routines and listeners once the garage has loaded. A higher number on a
    // later visit to the same garage would mean that something from an earlier visit was kept.
    const auto leaveAndCount = [this](int levelIndex) {
        GameManager::I()->SwitchLevel(levelIndex);
        Game().Ready();
        return std::tuple(engine::Scenes::ObjectCount(), engine::Routines::Count(), engine::EventBase::ListenerCount());
    };
    // The first visit to a garage differs from the later ones.
    for (const int levelIndex : {1, 2}) leaveAndCount(levelIndex);
    const auto atFirst = leaveAndCount(0);

    for (int round = 0; round < 12; ++round) {
        // Going from 2 to 2 restarts the open garage. Twelve rounds of four make 48 switches, and
        // the two calls after the loop bring them to 50.
        for (const int levelIndex : {1, 2, 2, 0}) leaveAndCount(levelIndex);
    }
    leaveAndCount(0);
    EXPECT_EQ(leaveAndCount(0), atFirst);
}

TEST_F(Booting, TheQualityTierSetsScaleFrameRateAndPhysicsStep) {
    WriteFile("Settings.json", R"({"qualityTierIndex":0})");
    Boot();
    const auto applied = [] {
        return std::tuple(engine::Quality::Level(), engine::Quality::RenderScale(), engine::Screen::TargetFrameRate(),
                          engine::Time::PhysicsStep());
    };
    // The physics step follows the frame rate: 30 frames go with 1/30 and 60 with 1/60.
    EXPECT_EQ(applied(), std::tuple(0, 0.8f, 30, 1.f / 30));

    GameManager::I()->ApplyQualityTier(1, false);
    EXPECT_EQ(applied(), std::tuple(1, 0.9f, 60, 1.f / 60));
    // Tier 7 lies beyond the last one, so the level ends at 2. The render scale is still the 0.9
    // of tier 1; tier 2's own scale of 1 arrives with the forced call at the end.
    GameManager::I()->ApplyQualityTier(7, false);
    EXPECT_EQ(applied(), std::tuple(2, 0.9f, 60, 1.f / 60));
    GameManager::I()->ApplyQualityTier(2, false);
    EXPECT_EQ(engine::Quality::RenderScale(), 0.9f) << "the current level is applied only by force";
    GameManager::I()->ApplyQualityTier(2, true);
    EXPECT_EQ(engine::Quality::RenderScale(), 1);
}

TEST(DeviceInfo, OnlyWeakDevicesGetTheLowestTier) {
    // Starts each case from the same simulated device and changes one property, so a drop to tier
    // 0 can be put down to that property. The plug is destroyed before the device it refers to.
    const auto tierOf = [](auto change) {
        engine::Device device = engine::Device::Simulated(0);
        change(device);
        const engine::Device::Plug plug(device);
        return DeviceInfo::QualityTier();
    };
    // A device with no Android level isn't taken for a weak one. Level 28 still gets tier 2 and 27
    // gets 0; too little system or graphics memory, or a weak graphics chip, is enough by itself.
    EXPECT_EQ(tierOf([](auto& device) { device.androidApiLevel.reset(); }), 2);
    EXPECT_EQ(tierOf([](auto& device) { device.androidApiLevel = 28; }), 2);
    EXPECT_EQ(tierOf([](auto& device) { device.androidApiLevel = 27; }), 0);
    EXPECT_EQ(tierOf([](auto& device) { device.systemMemoryMB = 2047; }), 0);
    EXPECT_EQ(tierOf([](auto& device) { device.graphicsMemoryMB = 767; }), 0);
    EXPECT_EQ(tierOf([](auto& device) { device.graphicsName = "Mali-T830"; }), 0);
}

TEST_F(Booting, ExceptionsSendTheSavesAtMostOnceInFiveSeconds) {
    Boot();
    const auto reportsAfter = [this](double seconds, engine::Log::Level level) {
        Wait(seconds);
        engine::Log::Write({level, "boom", "test"});
        return AnalyticsEvents("exception_data").size();
    };
    using enum engine::Log::Level;
    // The first five seconds after booting are treated as if a report had just gone out. The Error
    // at 5 seconds sends nothing and leaves the turn to the exception at the same moment. The one
    // at 9 is dropped, and the one at 11, 6 seconds after the last report, is sent.
    EXPECT_EQ(reportsAfter(0, Exception), 0u);
    EXPECT_EQ(reportsAfter(5, Error), 0u);
    EXPECT_EQ(reportsAfter(0, Exception), 1u);
    EXPECT_EQ(reportsAfter(4, Exception), 1u);
    EXPECT_EQ(reportsAfter(2, Exception), 2u);
    EXPECT_THAT(AnalyticsEvents("exception_data")[0].Dump(),
                AllOf(HasSubstr("levelSave"), HasSubstr("unlockedLevels")));
    log.Take("boom");
}

}  // namespace
