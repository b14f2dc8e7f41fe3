#pragma once
#include <optional>
#include <span>
#include <vector>

#include "state/level/level_element.h"
#include "world/items/resource_pickup.h"

class ResourceHolderCapacityUpgrade;
class UpgradeInfo;

/// A level object that keeps a stock of items. It decides what may come and go; its subclasses, where things lie.
/// Refusals are silent: a pawn that stands there simply asks again.
class ResourceHolder : public LevelElement {
public:
    using Item = engine::Ref<ResourcePickup>;

    /// What `FreeSpaceLeft` answers without a capacity.
    static constexpr int UnlimitedSpace = 999;

    static void Describe(engine::Type<ResourceHolder>& type);

    /// Until this has run, a holder with a capacity counts as full.
    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    const std::vector<engine::Asset<ResourceData>>& AllowedResources() const { return allowedResources; }
    bool ResourceTypeSupported(ResourceType type) const;
    /// Of the first stocked item of that kind, else of the allowed kinds, else empty.
    engine::Asset<ResourceData> GetResourceDataByType(ResourceType type) const;

    int Count() const { return static_cast<int>(storedItems.size()); }
    bool IsEmpty() const { return storedItems.empty(); }
    bool IsFull() const { return capacity && Count() >= targetCapacity; }
    int FreeSpaceLeft() const { return capacity ? targetCapacity - Count() : UnlimitedSpace; }
    /// False while the access cooldown runs.
    bool CanTake() const { return !cooldownCoroutine; }

    /// The newest item that is not locked.
    Item GetLastItem() const;
    /// Both are copies, oldest first.
    std::vector<Item> GetStoredItems() const { return storedItems; }
    std::vector<Item> GetResourcesByType(ResourceType type) const;

    /// `force` passes a kind that is not allowed, but not a full holder.
    bool Add(Item item, bool force = false);
    /// For an item that was taken from here, and that may go back whatever its kind. One of a kind that is stocked
    /// here goes back on top even when the holder has filled up again since.
    bool TakeBack(Item item);
    /// Whether `TakeBack` would take it now.
    bool TakesBack(const ResourcePickup& item) const;
    /// For stock that was there all along: no checks, no events. Give many at once, as each call lays all of it out.
    void ForceAdd(Item item) { ForceAdd(std::span(&item, 1)); }
    virtual void ForceAdd(std::span<const Item> items);

    /// Each gives the item, or none when it is refused. Without an item, the newest one that is not locked is meant.
    Item Take(Item item);
    Item Take() { return Take(GetLastItem()); }
    Item Take(ResourceType type);
    /// Destroys the stock.
    void Clean();

    /// False when this very upgrade has been applied before.
    bool ApplyUpgrade(const UpgradeInfo& upgrade);
    void OnUpgradeAdded() { OnRefresh(false); }

    /// Lays the stock out; with `force`, at once.
    virtual void OnRefresh(bool force) = 0;

    engine::Event<ResourcePickup&> onTakeResource;
    engine::Event<ResourcePickup&> onAddResource;

protected:
    virtual bool CustomCondition(const ResourcePickup& /*item*/) const { return true; }
    virtual void OnTake(ResourcePickup& item) = 0;
    virtual void OnAdd(ResourcePickup& item) = 0;
    /// For the holders that have rows.
    virtual void SetCapacityUpgradeRows(const ResourceHolderCapacityUpgrade& /*upgrade*/) {}

    /// Lists the items as stock and does nothing else.
    void Append(std::span<const Item> items);
    /// Adds it, with its events, past every check.
    void Stock(const Item& item);

    std::vector<engine::Asset<ResourceData>> allowedResources;
    std::vector<Item> storedItems;  ///< Oldest first.

private:
    void ApplyRemoteOverride();
    void SetCapacityUpgrade(const ResourceHolderCapacityUpgrade& upgrade);
    engine::Routine Cooldown();

    std::optional<int> capacity;
    std::optional<float> accessCooldown;  ///< Seconds of game time between two takes.

    int targetCapacity = 0;  ///< The capacity in force, upgrades included.
    std::vector<engine::Ref<const UpgradeInfo>> upgrades;
    engine::RoutineHandle cooldownCoroutine;
};
