#pragma once
#include <span>
#include <vector>

#include "pawns/inventory/inventory_info.h"
#include "pawns/pawn_component.h"
#include "world/holders/storage_permissions.h"
#include "world/resources/resource_type.h"

class PawnInventoryBuff;
class ResourcePickup;
class ResourceStorage;
struct StackInventorySettings;

/// The items that a pawn carries, limited by weight. One cooldown paces taking, giving and consuming alike.
/// Every refusal is silent.
class PawnStackInventory : public PawnComponent {
public:
    static void Describe(engine::Type<PawnStackInventory>& type);
    void Setup() override;

    /// From the bottom up.
    const std::vector<engine::Ref<ResourcePickup>>& Items() const { return items; }
    engine::Event<>& OnItemAdded() { return onItemAdded; }
    engine::Event<>& OnItemRemoved() { return onItemRemoved; }

    bool CanPickupItem(const engine::Asset<ResourceData>& itemData) const;
    /// As `CanPickupItem`, but for the cooldown.
    bool HasRoomFor(const engine::Asset<ResourceData>& itemData) const;
    /// The item is on the stack at once, and then flies to its place.
    bool AddItem(ResourcePickup& item, bool forceDisableCooldown = false);
    /// The same for an item that is handed over at the end of a job, such as a wheel's old tyre: only a want of room
    /// refuses it. The cooldown paces grabbing from piles, and a pawn that has just grabbed one must still get it.
    bool ReceiveItem(ResourcePickup& item);
    /// The item keeps its parent and its collision stays off: the caller must send it somewhere.
    bool RemoveItem(ResourcePickup& item);
    /// Removes the topmost of that kind. Empty when there is none.
    engine::Ref<ResourcePickup> TakeItemByType(ResourceType type);
    /// Lets it fall where it is.
    void DropItem(ResourcePickup& item);
    /// Flies the item into the pawn and credits it on arrival, or when the game is saved, if that comes sooner.
    void ConsumeItem(ResourcePickup& item);
    /// Gives or takes one item at most.
    void StorageInteract(ResourceStorage& storage, StoragePermissions interactType);
    /// Gives one item at most, as a deposit does; and what was taken from there goes back as `TakeBack` allows.
    void PutBack(ResourceStorage& storage);

    bool ContainsItemType(ResourceType type) const { return GetResourceAmountByType(type) > 0; }
    /// Whether anything carried may go in a bin.
    bool ContainsTrash() const;
    int GetResourceAmountByType(ResourceType type) const;
    float GetInventoryWeight() const;
    /// Negative when the capacity has dropped below what it carries.
    float GetAvailableCarryWeight() const { return targetInventoryWeightCapacity - GetInventoryWeight(); }
    bool IsEmpty() const { return items.empty(); }
    bool IsFull() const { return GetAvailableCarryWeight() <= 0; }
    InventoryInfo GetInventoryInfo() const;

    /// Puts the stack out of sight, and frees the pawn's hands, for a job; or takes it up again.
    void ToggleItemVisibility(bool toggle);
    /// Starts again from the settings and applies the buffs in order.
    void RefreshInventoryBuffs(std::span<const PawnInventoryBuff* const> buffs);

private:
    bool CanPickupItemIgnoringWeight(const engine::Asset<ResourceData>& itemData) const;
    void Stack(ResourcePickup& item, bool startCooldown);
    void Deposit(ResourceStorage& storage, bool putBack);
    void Withdraw(ResourceStorage& storage);
    void LayOutFrom(std::size_t firstSlot);
    void NotifyPlayer() const;
    void RefreshHud() const;
    void SetCooldown(float seconds);

    void FlyIntoPawn(ResourcePickup& item);
    void FinishConsuming(ResourcePickup& item);
    void Credit(ResourcePickup& item);
    void CreditItemsInFlight();

    engine::Asset<StackInventorySettings> settings;
    engine::Event<> onItemAdded;
    engine::Event<> onItemRemoved;

    std::vector<engine::Ref<ResourcePickup>> items;
    std::vector<engine::Ref<ResourcePickup>> uncredited;  ///< Consumed, and still on their way to the wallet.
    engine::RoutineHandle cooldown;
    float targetInventoryWeightCapacity = 0;
};
