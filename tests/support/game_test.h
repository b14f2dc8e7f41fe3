#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "state/save/game_data_manager.h"
#include "support/log_watcher.h"
#include "support/temp_folder.h"

/// The real game, without a window, on a data folder of its own. Each garage is an empty level until the test fills it.
/// A logged error or exception fails the test unless it is taken from `log`.
///
///     Boot(R"([{ "name": "Bin", "use": "stations/bin", "position": [10, 0, 0] }])");
///     Do("walk " + PathOf("Bin"));
///     QuitAndBoot();
///     EXPECT_EQ(Money(), 0);
class GameTest : public testing::Test {
protected:
    static constexpr std::int64_t firstLaunchTime = 1'800'000'000;
    /// Long enough for an advert to play out and its reward to arrive.
    static constexpr double AdvertSeconds = 6;

    GameTest();

    // What the following launches find.

    /// The level's children, as a JSON list. The player starts at the origin, on a walk grid 120 units square.
    void SetLevel(const std::string& objects, int levelIndex = 0);
    void UseShippedGarages();
    /// Adds or replaces a content file.
    void Provide(const std::string& path, std::string text) { provided[path] = std::move(text); }
    /// Sections laid over the shipped remote configuration, key by key: `{"game_config": {"debug_enabled": true}}`.
    void SetRemoteConfig(std::string_view sections) { remoteConfig = engine::Json::Parse(sections); }

    // Runs. The wall clock goes on from one to the next.

    /// Starts the game, as after a kill if it is running, and plays until the level is on screen.
    void Boot();
    void Boot(const std::string& objects);
    /// The same, but no frame has run.
    void Launch();
    /// Closes the window.
    void Quit();
    /// Ends the run without giving the game a chance to save.
    void Kill();
    void QuitAndBoot();

    // The running game.

    Driver& Game() { return *driver; }
    /// One driver command. The test fails if the command does.
    engine::Json Do(const std::string& command);
    /// Real time.
    void Wait(double seconds) { Game().Wait(seconds); }
    /// The largest that the object grew along x over that many seconds of real time: how far a pulse swells it.
    float LargestScaleOver(const engine::SceneObject& object, double seconds);

    /// By its path from the level ("Zone1/Rack"), or else from the scenes' roots. Throws when there is none.
    engine::SceneObject& Object(std::string_view path);
    /// That object's whole path, as commands want it.
    std::string PathOf(std::string_view path) { return Object(path).Path(); }
    /// On that object or below it.
    template <class T>
    T& Get(std::string_view path) {
        return *Object(path).GetComponentInChildren<T>(engine::Inactive::Include);
    }

    static GameDataManager& Saves() { return *GameDataManager::I(); }
    static Core::Storage::Data::Player& Profile() { return Saves().Profile(); }
    static LevelSave& LevelRecord() { return Saves().LevelSaveData(); }
    /// What the wallet holds. Looking creates no entry.
    static int Wallet(ResourceType type);
    static int Money() { return Wallet(ResourceType::Money); }

    // The data folder.

    /// Empty when there is no such file.
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, std::string_view text) const;
    /// The payloads of the analytics events of that name, over all runs.
    std::vector<engine::Json> AnalyticsEvents(std::string_view name) const;

    TempFolder folder;
    LogWatcher log;
    /// For the following launches. Its `prepare` is the place to register a test's own types.
    Driver::Settings settings;

private:
    void Prepare();
    void CacheRemoteConfig() const;

    std::map<std::string, std::string> provided;
    engine::Json remoteConfig;
    std::unique_ptr<Driver> driver;
};
