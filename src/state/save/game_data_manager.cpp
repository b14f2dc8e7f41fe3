/*
 * Holds the profile, level and settings records in memory and moves them to and from their files.
 * A load resets the record, reads the file over it and opens the way for writes, which `Close`
 * shuts again. The two changed flags tie the profile and the level together: a save of one takes
 * along the other if it is marked. Server times are kept apart from the manager, so static
 * functions can reach them.
 */
#include "state/save/game_data_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/guard.h"
#include "sdk/publisher_service.h"
#include "sdk/quorlent.h"
#include "state/config/device_info.h"
#include "state/save/save_file.h"
#include "state/save/server_time_manager.h"

namespace Core::Storage {
namespace {

struct ServerTimes {
    int serverTime = GameDataManager::noServerTime;
    std::int64_t loginTimeDifference = 0;
};

engine::PerRun<ServerTimes> times;

/// The game never writes a figure below 0, but a file that was edited may hold one.
void ForgiveDebts(Data::Player& profile) {
    for (Data::ResourceSaveData& entry : profile.inventoryResources) {
        for (int* figure : {&entry.amount, &entry.earnedTotal, &entry.spentTotal}) *figure = std::max(*figure, 0);
    }
}

}  // namespace

void GameDataManager::Describe(engine::Type<GameDataManager>& type) {
    type.State("SaveData", &GameDataManager::saveData)
        .State("LevelSaveData", &GameDataManager::levelSaveData)
        .State("SettingsData", &GameDataManager::settingsData)
        .State("ServerTime", [](const GameDataManager&) { return ServerTime(); })
        .State("LoginTimeDifference", [](const GameDataManager&) { return LoginTimeDifference(); });
}

void GameDataManager::OnCreate() {
    // While `instance` refers to a manager, a second one changes neither it nor the server time.
    if (instance) return;
    instance = this;
    SetServerTime(noServerTime);
}

void GameDataManager::OnFrame() {
    SaveFile::ReportFailures();
}

void GameDataManager::Load() {
    saveData = {};
    measuringTimeAway = false;
    times->loginTimeDifference = 0;
    // Without a profile read from the file there is no earlier visit to measure, so the server is
    // not asked.
    if (SaveFile::Profile().Read(saveData)) GetTimeDiffBetweenLogins();
    ForgiveDebts(Profile());
    // Set even when nothing was read, so that a new player's profile can be written.
    profileLoaded = true;
}

void GameDataManager::LoadSettings() {
    // Comes before the read, so the device's tier is only a default that the file may replace.
    ChooseQualityTier();
    SaveFile::Settings().Read(settingsData);
}

void GameDataManager::LoadCurrentLevel() {
    LoadLevel(Profile().currentLevelIndex);
}

void GameDataManager::LoadLevel(int levelIndex) {
    levelSaveData = {};
    SaveFile::CreateLevelsFolder();
    SaveFile::Level(levelIndex).Read(levelSaveData);
    loadedLevelIndex = levelIndex;
}

void GameDataManager::Save(bool lastSaveTime) {
    if (lastSaveTime) StampSaveTime();
    // Say 50 is paid into a building. A kill between the two writes leaves the building paid and
    // the 50 still in the wallet; in the other order the 50 would be lost.
    if (levelChanged) WriteLevel(false);
    WriteProfile(false);
}

void GameDataManager::SaveCurrentLevel() {
    WriteLevel(false);
    if (walletChanged) WriteProfile(false);
}

void GameDataManager::SaveSettings() {
    ChooseQualityTier();
    SaveFile::Settings().Write(engine::ToJson(settingsData), false);
}

void GameDataManager::SaveEverything() {
    // After a deletion the listeners would put the old scene's state into the fresh record.
    if (!recordDeleted) engine::Guard("OnSaveMoment", this, [this] { OnSaveMoment.Raise(); });
    StampSaveTime();
    WriteLevel(true);
    WriteProfile(true);
}

void GameDataManager::Close() {
    // Both writers return early from here until the next load, while the records in memory stay
    // readable.
    profileLoaded = false;
    loadedLevelIndex.reset();
}

void GameDataManager::WriteProfile(bool sync) {
    if (!profileLoaded) return;
    // A write that fails on the writer's thread leaves the record for the next write of either.
    const engine::Callback<> failed{this, [this] { walletChanged = true; }};
    // The mark goes once the write is accepted, and `failed` puts it back, so the next
    // `SaveCurrentLevel` takes the profile along.
    if (SaveFile::Profile().Write(engine::ToJson(saveData), sync, failed)) walletChanged = false;
}

void GameDataManager::WriteLevel(bool sync) {
    if (!loadedLevelIndex) return;
    const engine::Callback<> failed{this, [this] { levelChanged = true; }};
    if (SaveFile::Level(*loadedLevelIndex).Write(engine::ToJson(levelSaveData), sync, failed)) levelChanged = false;
}

void GameDataManager::StampSaveTime() {
    Profile().lastSaveTime = engine::WallClock::Get().UnixSeconds();
}

void GameDataManager::Delete() {
    StopAllRoutines();  // The old wallet's delayed save.
    saveData = {};
    // Set before the write, and never cleared in this manager, so a later `SaveEverything` skips
    // `OnSaveMoment`.
    recordDeleted = true;
    Save(false);
}

void GameDataManager::DeleteLevelSave() {
    levelSaveData = {};
    recordDeleted = true;
    SaveCurrentLevel();
}

void GameDataManager::DeleteSettings() {
    settingsData = {};
    SaveSettings();
}

void GameDataManager::DeleteAllLevelSaves() {
    engine::Log::Info("DeleteAllLevelSaves");
    SaveFile::DeleteLevelsFolder();
}

void GameDataManager::ChooseQualityTier() {
    // A negative index means that no tier was chosen. A tier from the file or the player is kept.
    if (settingsData.qualityTierIndex < 0) settingsData.qualityTierIndex = DeviceInfo::QualityTier();
}

void GameDataManager::GetTimeDiffBetweenLogins() {
    // Returning here leaves `measuringTimeAway` false, so nobody waits for an answer that will not
    // come.
    if (!QuorlentSpace::PublisherService::Get().IsReachable()) return;
    measuringTimeAway = true;
    Quorlent::GetServerTime({this, [this](int now) {
                                 measuringTimeAway = false;
                                 SetServerTime(now);
                                 // A negative answer is still stored as the server time, but the
                                 // difference stays 0. With an answer of 1000 and a last entry at
                                 // 400 it becomes 600 seconds.
                                 if (now < 0) return;
                                 times->loginTimeDifference =
                                     now - Profile().GetLastLevelEntryServerTime(now, Profile().currentLevelIndex);
                             }});
}

int GameDataManager::ServerTime() {
    return times->serverTime;
}

void GameDataManager::SetServerTime(int unixSeconds) {
    times->serverTime = unixSeconds;
}

std::int64_t GameDataManager::LoginTimeDifference() {
    return times->loginTimeDifference;
}

void GameDataManager::GetServerTimeAsync(engine::Callback<> callback) {
    const auto store = [callback](int unixSeconds) {
        SetServerTime(unixSeconds);
        callback();
    };
    // The run owns the answer, not a manager, because a level change may replace the manager
    // meanwhile. The time is stored before the callback, which can therefore read it from
    // `ServerTime`.
    ServerTimeManager::GetServerTimeAsync({engine::Owner::Run(), store});
}

}  // namespace Core::Storage
