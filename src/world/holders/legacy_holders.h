#pragma once
#include <vector>

#include "state/level/level_element.h"
#include "world/holders/slot_layout.h"
#include "world/items/resource_pickup.h"

class ResourceStorageInteractable;

/// What the two old holders share. Levels may still contain them, but no pawn, worker or spawner knows them:
/// use `ResourceStorage` and `ResourceStacker`.
class LegacyHolder : public LevelElement, public SlotLayout {
public:
    using Item = engine::Ref<ResourcePickup>;

    static void Describe(engine::Type<LegacyHolder>& type);

    const std::vector<engine::Asset<ResourceData>>& AllowedResources() const { return allowedResources; }
    bool ResourceTypeSupported(ResourceType type) const;
    const std::vector<Item>& GetStoredItems() const { return storedItems; }
    bool IsEmpty() const { return storedItems.empty(); }

    /// Slides every item, locked or not, into its slot.
    virtual void RefreshStorage() = 0;

protected:
    void SlideIntoSlots(engine::Vec3 offset);

    std::vector<Item> storedItems;

private:
    std::vector<engine::Asset<ResourceData>> allowedResources;
};

class ResourceStorageOld : public LegacyHolder {
public:
    static void Describe(engine::Type<ResourceStorageOld>& type);

    /// Leaves the item where it is in the world.
    bool Deposit(Item item);
    /// The newest unlocked item of that kind, or of the newest item's kind. Empty when refused.
    Item Withdraw(ResourceType type);
    Item Withdraw() { return IsEmpty() ? Item{} : Withdraw(storedItems.back()->Type()); }
    bool RemoveResource(Item item, bool refresh);
    void RefreshStorage() override { SlideIntoSlots(holder->LocalPosition()); }

    bool CanWithdraw() const { return !cooldownCoroutine; }
    int CurrentAmount() const { return static_cast<int>(storedItems.size()); }
    bool IsFull() const { return !unlimitedCapacity && CurrentAmount() >= capacity; }
    /// Heeds `capacity` even when it is unlimited, so it can be negative.
    int FreeSpaceLeft() const { return capacity - CurrentAmount(); }
    std::vector<Item> GetResourcesByType(ResourceType type) const;
    engine::Vec3 GetNextPosition() const { return GetIndexPosition(CurrentAmount()); }
    engine::Vec3 GetNextLocalPosition() const { return Object().InverseTransformPoint(GetNextPosition()); }
    engine::Ref<ResourceStorageInteractable> DepositInteractable() const { return depositInteractable; }
    engine::Ref<ResourceStorageInteractable> WithdrawInteractable() const { return withdrawInteractable; }

private:
    engine::Routine Cooldown();

    bool unlimitedCapacity = false;
    int capacity = 5;
    engine::Ref<ResourceStorageInteractable> depositInteractable;
    engine::Ref<ResourceStorageInteractable> withdrawInteractable;
    float storageCooldown = 0.2f;  ///< Seconds of game time between two withdrawals.

    engine::RoutineHandle cooldownCoroutine;
};

class ResourceStackerOld : public LegacyHolder {
public:
    static void Describe(engine::Type<ResourceStackerOld>& type);

    /// Takes any kind.
    void AddResource(ResourcePickup& item);
    /// Tidies up once the removals have stopped for a moment.
    void RemoveResource(ResourcePickup& item);
    void RefreshStorage() override { SlideIntoSlots(engine::Zero); }
    float DelayAddStacker() const { return delayAddStacker; }

private:
    engine::Routine RefreshSoon();

    float delayAddStacker = 5;

    engine::RoutineHandle refreshStorageCoroutine;
};
