#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/config/remote_balance_tables.h"
#include "state/level/level_data.h"

namespace Levels {

class Level;

/// The way to the level being played. It must come before the level in its scene.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::Type<LevelManager>& type);
    static engine::Ref<LevelManager> I() { return instance; }

    /// Raised when a level has registered itself. The event outlives the scenes.
    static engine::Event<>& OnLevelCreated();

    void SetCurrentLevel(Level& level);
    /// Takes the remote balance tables, creates the player and sets the level up.
    void Initialize();

    engine::Ref<Level> CurrentLevel() const { return currentLevel; }
    const engine::Asset<Data::LevelData>& CurrentLevelData() const { return currentLevelData; }
    int LevelIndex() const { return currentLevelData->levelIndex; }

    // The entries of the first table row with this key. Empty when there is none.
    std::span<const ConstructionRequirementData> GetConstructionRequirementRemoteDataByLevelKey(
        std::string_view levelKey) const;
    std::span<const ResourceBalanceData> GetResourceBalanceDataByLevelKey(std::string_view levelKey) const;
    std::span<const ResourceStorageOverrideData> GetResourceStorageOverrideDataByLevelKey(
        std::string_view levelKey) const;

    bool IsNextLevelAvailable() const;
    /// Does nothing in the last level.
    void UnlockNextLevel(bool goNextLevel);
    void UnlockAllLevels();

private:
    void OnCreate() override;

    static inline engine::Ref<LevelManager> instance;

    engine::Ref<Level> currentLevel;
    engine::Asset<Data::LevelData> currentLevelData;
    std::vector<LevelConstructionRequirementData> constructionTable;
    std::vector<LevelResourceBalanceData> resourceBalanceTable;
    std::vector<LevelResourceStorageOverrideData> storageTable;
};

}  // namespace Levels
