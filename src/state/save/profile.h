#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/values/serializable_dictionary.h"
#include "engine/scene/routine.h"
#include "world/resources/resource_type.h"

namespace Core::Storage::Data {

/// What the wallet holds of one kind. No figure is ever below 0.
struct ResourceSaveData {
    static void Describe(engine::Type<ResourceSaveData>& type);

    ResourceType type = ResourceType::None;
    int amount = 0;
    int earnedTotal = 0;
    int spentTotal = 0;
};

/// The profile: what the player owns and has reached across all garages. The pawn is `::Player`.
/// Reach it through `GameDataManager` at the moment of use, since each boot replaces it. Times are Unix seconds.
class Player {
public:
    static constexpr float resourceSaveCooldown = 0.1f;  ///< Game seconds from the last wallet change to its save.
    static constexpr int currentLevel = -1;              ///< For `UpdateLevelEntryTime`.

    static void Describe(engine::Type<Player>& type);

    // The wallet. `save` writes the profile shortly after, and shows gains above the player; `refresh` tells the bus;
    // `addToTotal` counts the amount as earned or spent. Amounts stop at 0 and at the largest int.

    void AddResource(ResourceType type, int amount, bool save = true, bool refresh = true, bool addToTotal = true);
    void RemoveResource(ResourceType type, int amount, bool save = true, bool refresh = true, bool addToTotal = true);
    /// A missing entry is created and, with `save`, written at once. The reference lasts until another is created.
    ResourceSaveData& GetResourceSaveByType(ResourceType type, bool save = true);
    bool ContainsResourceByType(ResourceType type) const;
    /// Neither saves nor tells the bus.
    void ClearResource(ResourceType type);

    // Each of these that changes something writes the profile at once.

    void UnlockResource(ResourceType type);
    bool IsResourceUnlocked(ResourceType type) const;
    void UnlockLevel(int levelId);
    bool IsLevelUnlocked(int levelId) const;
    int UnlockedLevelCount() const { return static_cast<int>(unlockedLevels.size()); }
    /// For the level being played.
    void SetStarterPackPurchased();
    bool IsStarterPackPurchased(int levelId) const;

    // Times. None of these saves.

    /// When the level's idle earnings began. A level without such a time begins at `serverTime`, if that is known.
    std::int64_t GetLastLevelEntryServerTime(int serverTime, int level);
    /// Restarts the level's idle earnings, if they have ever begun.
    void UpdateLevelEntryTime(int index);
    /// Seconds since the no-ads discount began.
    std::int64_t GetNoAdsDiscountDifference() const;

    bool noAds = false;
    bool starterPack = false;  ///< Only keeps its place in the file.
    bool startTutorialDone = false;
    bool alreadyPurchasedX2Tickets = false;  ///< The first ticket pack counts twice.
    bool firstInterstitialWatched = false;
    std::vector<int> starterPacks;  ///< The levels whose pack has been taken.
    std::int64_t lastSaveTime = 0;
    std::int64_t noAdsDiscountStartTime = 0;  ///< Below 1 until the offer is first shown.
    std::int64_t timeWhenDailyOfferAvailable = -1;
    int currentLevelIndex = 0;
    std::vector<ResourceType> unlockedResources;  ///< The kinds that the player has handled.
    std::vector<int> unlockedLevels{0};
    std::vector<int> levelLastEntryServerTime;  ///< Only keeps its place in the file.
    std::vector<ResourceSaveData> inventoryResources;
    /// By level: the time from which its idle earnings count.
    Extensions::SerializableDictionary<int, std::int64_t> popupIdleMoneyTakeTimestamps;

private:
    void QueueGain(ResourceType type, int amount);
    void ResourceDelayedSave();
    engine::Routine SaveWhenWalletRests();

    std::vector<std::pair<ResourceType, int>> queuedGains;
    engine::RoutineHandle delayedSave;
    float resourceSaveTimer = 0;
};

}  // namespace Core::Storage::Data
