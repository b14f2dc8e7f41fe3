#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/level/zone_type.h"
#include "state/save/keyed_list.h"
#include "world/resources/resource_type.h"

class RequiredResource;
namespace engine {
template <class T>
class Type;
}

/// The saved state of one level. Reach it through `GameDataManager` at the moment of use.
///
/// Asking for a record that does not exist creates it and writes the level file. A change made with `save` is written
/// at once; one made without goes out with the next write of the level or of the profile, whichever comes first.
class LevelSave {
public:
    /// What has been paid of one kind.
    struct ConstructionResourceData {
        static void Describe(engine::Type<ConstructionResourceData>& type);

        ResourceType type = ResourceType::None;
        int amount = 0;
    };

    struct ConstructionSaveData {
        static void Describe(engine::Type<ConstructionSaveData>& type);

        int levelElementIndex = 0;
        int stage = 0;
        bool unlocked = false;
        bool completed = false;
        std::vector<ConstructionResourceData> resources;  ///< Paid into the current stage.
    };

    /// Worker upgrades are paid for in stages too.
    using WorkerUpgradeResourceData = ConstructionResourceData;
    using WorkerUpgradesSaveData = ConstructionSaveData;

    struct InteractableSaveData {
        static void Describe(engine::Type<InteractableSaveData>& type);

        int levelElementIndex = 0;
        bool unlocked = false;
        bool completed = false;
    };

    struct MilestoneSaveData {
        static void Describe(engine::Type<MilestoneSaveData>& type);

        std::string milestoneId;
        int currentAmount = 0;
        int targetAmount = 0;
        bool unlocked = false;
        bool completed = false;
    };

    struct PitStopSaveData {
        static void Describe(engine::Type<PitStopSaveData>& type);

        int pitstopId = 0;
        int currentProgressionCarIndex = 0;
    };

    /// `amount` items of one kind, each worth `resourceValue`.
    struct StorageResourceData {
        static void Describe(engine::Type<StorageResourceData>& type);

        ResourceType type = ResourceType::None;
        int amount = 0;
        int resourceValue = 0;
    };

    struct StorageSaveData {
        static void Describe(engine::Type<StorageSaveData>& type);

        int levelElementIndex = 0;
        std::vector<StorageResourceData> resources;
    };

    /// What lies paid for and not yet picked up on one of a bay's rewarded piles.
    struct RewardedPileSaveData {
        static void Describe(engine::Type<RewardedPileSaveData>& type);

        int pitstopId = 0;
        int offerType = 0;  ///< A `RewardedPickupType`: a bay has a pile for each.
        std::vector<StorageResourceData> resources;
    };

    struct ZoneUpgradeSaveData {
        static void Describe(engine::Type<ZoneUpgradeSaveData>& type);

        ZoneType zone = ZoneType::None;
        int upgradeLevel = 0;
        int upgradeVariant = 0;
    };

    struct CookSaveData {
        static void Describe(engine::Type<CookSaveData>& type);

        int levelElementIndex = 0;
        int numberOfPreparedResources = 0;
    };

    static constexpr int highestLevel = -1;  ///< For `GetZoneUpgradeSaveData`.

    static void Describe(engine::Type<LevelSave>& type);

    ConstructionSaveData& GetConstructionSaveData(int levelElementIndex);
    void UnlockConstruction(int levelElementIndex, bool save);
    void CompleteConstruction(int levelElementIndex, bool save);
    /// Stores what each counter has been promised, so that items still in the air count as paid.
    void SetConstructionData(int levelElementIndex, int stage, std::span<const RequiredResource> counters, bool save);

    WorkerUpgradesSaveData& GetWorkerUpgradesSaveData(int levelElementIndex);
    void UnlockWorkerUpgrades(int levelElementIndex, bool save);
    void CompleteWorkerUpgrades(int levelElementIndex, bool save);
    void SetWorkerUpgradesData(int levelElementIndex, int stage, std::span<const RequiredResource> counters, bool save);

    InteractableSaveData& GetInteractableSaveData(int levelElementIndex);
    void UnlockInteractable(int levelElementIndex, bool save);
    void SetInteractableCompletedState(int levelElementIndex, bool completed, bool save);

    MilestoneSaveData& GetMilestoneSaveData(const std::string& id);
    void SetMilestoneSaveData(const std::string& id, int currentAmount, int targetAmount, bool save);
    void UnlockMilestone(const std::string& id, bool save);
    /// The milestone that the remote configuration names also ends the start tutorial.
    void CompleteMilestone(const std::string& id, bool save);

    PitStopSaveData& GetPitStopSaveData(int id);
    void SetPitStopSaveData(int id, int currentCarIndex, bool save);

    StorageSaveData& GetStorageSaveData(int levelElementIndex);
    void SetStorageSaveData(int levelElementIndex, std::vector<StorageResourceData> resources, bool save);

    /// Empty when nothing waits there.
    std::vector<StorageResourceData> GetRewardedPile(int pitstopId, int offerType) const;
    /// An empty pile takes the record away.
    void SetRewardedPile(int pitstopId, int offerType, std::vector<StorageResourceData> resources, bool save);

    CookSaveData& GetCookSaveData(int levelElementIndex);
    void SetCookSaveData(int levelElementIndex, int numberOfPreparedResources, bool save);
    /// Writes the level file when there was one.
    void RemoveCookSaveData(int levelElementIndex);

    /// Always adds a record, and writes the level file.
    void SaveZoneUpgrade(ZoneType zoneType, int upgradeLevel, int upgradeVariant);
    bool ZoneUpgradeSaveExist(ZoneType zone, int level) const;
    /// The first record of that level. For `highestLevel` there always is one: a zone without any gets one of level 0.
    std::optional<ZoneUpgradeSaveData> GetZoneUpgradeSaveData(ZoneType zone, int level);

    // None of these saves.
    void ClearConstructions() { constructions.Clear(); }
    void ClearInteractables() { interactables.Clear(); }
    void ClearWorkerUpgrades() { workerUpgrades.Clear(); }
    void ClearResourceStorages() { storages.Clear(); }

    KeyedList<ConstructionSaveData, &ConstructionSaveData::levelElementIndex> constructions;
    KeyedList<InteractableSaveData, &InteractableSaveData::levelElementIndex> interactables;
    KeyedList<MilestoneSaveData, &MilestoneSaveData::milestoneId> milestones;
    KeyedList<PitStopSaveData, &PitStopSaveData::pitstopId> pitStops;
    KeyedList<StorageSaveData, &StorageSaveData::levelElementIndex> storages;
    KeyedList<WorkerUpgradesSaveData, &WorkerUpgradesSaveData::levelElementIndex> workerUpgrades;
    std::vector<ZoneUpgradeSaveData> zoneUpgrades;
    KeyedList<CookSaveData, &CookSaveData::levelElementIndex> cooks;
    std::vector<RewardedPileSaveData> rewardedPiles;
    int highestConstructionRewardedAmount = 0;  ///< The most that a rewarded construction stack has offered here.
};
