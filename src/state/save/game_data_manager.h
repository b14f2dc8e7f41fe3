#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "state/save/level_save.h"
#include "state/save/save_data.h"
#include "state/save/settings_save_data.h"

namespace Core::Storage {

/// Owns the profile, the current level's record and the settings, and alone touches their files. It lives in the boot
/// scene, so each level change brings a new one that reads them again. No operation throws.
///
/// Money moves between the profile and the level, so neither file is written without what the other is waiting to
/// write, and the level goes first: whenever the game is killed, what the saved wallet has paid for is saved too.
class GameDataManager : public engine::Component {
public:
    static constexpr int noServerTime = -1;

    static void Describe(engine::Type<GameDataManager>& type);
    static engine::Ref<GameDataManager> I() { return instance; }

    Data::SaveData& SaveData() { return saveData; }
    Data::Player& Profile() { return saveData.player; }
    LevelSave& LevelSaveData() { return levelSaveData; }
    SettingsSaveData& SettingsData() { return settingsData; }

    /// Also asks the server for `LoginTimeDifference`, which is known once `MeasuringTimeAway` is false.
    void Load();
    void LoadSettings();
    void LoadCurrentLevel();

    /// With `lastSaveTime` it stamps the profile first. Like `SaveCurrentLevel`, it writes only a record that was
    /// loaded.
    void Save(bool lastSaveTime = true);
    /// Writes the level record to the level it was loaded for, whatever the profile says by now.
    void SaveCurrentLevel();
    void SaveSettings();

    /// For a pause, a quit, a level switch or a restart: raises `OnSaveMoment`, then writes the level and the profile
    /// and waits for the disk.
    void SaveEverything();
    /// The level is over: nothing that its objects still do on their way out is written.
    void Close();

    /// The record is ahead of its file, and goes out with the next write of the other.
    void MarkLevelChanged() { levelChanged = true; }
    void MarkWalletChanged() { walletChanged = true; }

    // Each writes a fresh record. The first two are meant to be followed by a restart.
    void Delete();
    void DeleteLevelSave();
    void DeleteSettings();
    /// Leaves the record in memory as it is.
    static void DeleteAllLevelSaves();

    /// The last answer of the server, in Unix seconds, or `noServerTime`.
    static int ServerTime();
    static void SetServerTime(int unixSeconds);
    /// How long the current level had been left alone at this boot, in seconds. 0 when the server did not answer.
    static std::int64_t LoginTimeDifference();
    /// The server has yet to answer the question of `Load`, which takes at most a few seconds.
    bool MeasuringTimeAway() const { return measuringTimeAway; }
    /// Refreshes `ServerTime` without blocking, then calls back, whether or not the server answered.
    static void GetServerTimeAsync(engine::Callback<> callback = {});

    /// The last chance to put what only the scene knows into the records: a stack's stock, money in the air. Listeners
    /// need not ask for a write. Play may go on afterwards. Not raised once a record has been deleted.
    engine::Event<> OnSaveMoment;

private:
    void OnCreate() override;
    void OnFrame() override;

    void LoadLevel(int levelIndex);
    void WriteProfile(bool sync);
    void WriteLevel(bool sync);
    void StampSaveTime();
    void ChooseQualityTier();
    void GetTimeDiffBetweenLogins();

    static inline engine::Ref<GameDataManager> instance;

    Data::SaveData saveData;
    LevelSave levelSaveData;
    SettingsSaveData settingsData;

    bool profileLoaded = false;
    std::optional<int> loadedLevelIndex;
    bool walletChanged = false;
    bool levelChanged = false;
    bool recordDeleted = false;
    bool measuringTimeAway = false;
};

}  // namespace Core::Storage

using Core::Storage::GameDataManager;
