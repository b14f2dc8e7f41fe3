/*
 * Keeps the level being played and serves its entries from the remote balance tables. A level
 * registers through `SetCurrentLevel`, and `Initialize` must come after that, since it calls the
 * registered level directly. The balance getters read the copies that `Initialize` makes, so they
 * return nothing before it. Unlocking counts from the level index in the profile, not from the
 * registered level.
 */
#include "state/level/level_manager.h"

#include <algorithm>

#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/boot/game_manager.h"
#include "state/config/asset_manager.h"
#include "state/level/level.h"
#include "state/save/game_data_manager.h"

namespace Levels {
namespace {

engine::PerRun<engine::Event<>> onLevelCreated;

template <class Row>
auto EntriesOf(const std::vector<Row>& table, std::string_view levelKey) {
    // An empty key matches nothing, not even a row whose own key is empty.
    const auto row = levelKey.empty() ? table.end() : std::ranges::find(table, levelKey, &Row::k);
    using Entries = decltype(std::span(row->d));
    // The span looks into the table itself, so it must not be kept past the next `Initialize`,
    // which replaces the tables.
    return row == table.end() ? Entries() : Entries(row->d);
}

const Data::LevelProgressionData& Progression() {
    return *Core::AssetManager::I()->Config().progressionData;
}

int NextLevelIndex() {
    return GameDataManager::I()->Profile().currentLevelIndex + 1;
}

}  // namespace

void LevelManager::Describe(engine::Type<LevelManager>& type) {
    type.State("CurrentLevel", &LevelManager::currentLevel).State("CurrentLevelData", &LevelManager::currentLevelData);
}

engine::Event<>& LevelManager::OnLevelCreated() {
    return *onLevelCreated;
}

void LevelManager::OnCreate() {
    // A second manager removes itself and returns early, so that it cannot replace the first.
    if (instance) return engine::Destroy(Object());
    instance = this;
}

void LevelManager::SetCurrentLevel(Level& level) {
    currentLevel = level;
    currentLevelData = level.Data();
    // Raised last, so that listeners already find the new level and its data here.
    OnLevelCreated().Raise();
}

void LevelManager::Initialize() {
    const RemoteGameConfig& remote = Quorlent::RemoteConfig();
    constructionTable = remote.constructionRequirements.constructionRequirements;
    resourceBalanceTable = remote.levelResourceBalance.levelResourceBalance;
    storageTable = remote.resourceStorageOverride.resourceStorageOverrides;

    // The tables are filled by now, so anything that asks for balance entries during the set-up
    // gets them.
    currentLevel->CreatePlayer();
    currentLevel->Initialize();
}

std::span<const ConstructionRequirementData> LevelManager::GetConstructionRequirementRemoteDataByLevelKey(
    std::string_view levelKey) const {
    return EntriesOf(constructionTable, levelKey);
}

std::span<const ResourceBalanceData> LevelManager::GetResourceBalanceDataByLevelKey(std::string_view levelKey) const {
    return EntriesOf(resourceBalanceTable, levelKey);
}

std::span<const ResourceStorageOverrideData> LevelManager::GetResourceStorageOverrideDataByLevelKey(
    std::string_view levelKey) const {
    return EntriesOf(storageTable, levelKey);
}

bool LevelManager::IsNextLevelAvailable() const {
    return Progression().LevelByIndexExists(NextLevelIndex());
}

void LevelManager::UnlockNextLevel(bool goNextLevel) {
    if (!IsNextLevelAvailable()) return;
    GameDataManager::I()->Profile().UnlockLevel(NextLevelIndex());
    if (goNextLevel) GameManager::I()->SwitchLevel(NextLevelIndex());
}

void LevelManager::UnlockAllLevels() {
    for (const auto& level : Progression().levelDatas) GameDataManager::I()->Profile().UnlockLevel(level->levelIndex);
}

}  // namespace Levels
