/*
 * Keeps the stock of two older kinds of holder and slides it into slots. The storage checks room,
 * lock and kind on a deposit, and gives out the newest unlocked item of a kind with a cooldown in
 * between. The stacker takes items unchecked and lays out what is left shortly after a removal.
 * Both work on the item list of their base class, where an item's index is its slot, so a removal
 * moves the later items down.
 */
#include "world/holders/legacy_holders.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "world/holders/resource_storage_interactable.h"

namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float TidyDelay = 0.05f;

}  // namespace

void LegacyHolder::Describe(engine::Type<LegacyHolder>& type) {
    DescribeSlots(type.Base<LevelElement>().Field("allowedResources", &LegacyHolder::allowedResources));
}

bool LegacyHolder::ResourceTypeSupported(ResourceType type) const {
    return std::ranges::count(allowedResources, type, &ResourceData::Type) != 0;
}

void LegacyHolder::SlideIntoSlots(engine::Vec3 offset) {
    int slot = 0;
    for (const Item& item : storedItems) {
        // A tween still running from an earlier layout would compete with the new one for the
        // item's position.
        item->KillTweens();
        item->Animate(GetIndexPosition(slot++) + offset, ItemRotation(), engine::One, SlideSeconds, Curves::EaseIn());
    }
}

void ResourceStorageOld::Describe(engine::Type<ResourceStorageOld>& type) {
    type.Base<LegacyHolder>()
        .Field("unlimitedCapacity", &ResourceStorageOld::unlimitedCapacity)
        .Field("capacity", &ResourceStorageOld::capacity)
        .Field("depositInteractable", &ResourceStorageOld::depositInteractable)
        .Field("withdrawInteractable", &ResourceStorageOld::withdrawInteractable)
        .Field("storageCooldown", &ResourceStorageOld::storageCooldown);
}

bool ResourceStorageOld::Deposit(Item item) {
    if (IsFull() || !item || item->Locked() || !ResourceTypeSupported(item->Type())) return false;
    storedItems.push_back(item);
    item->Object().SetParent(holder);
    item->ToggleCollision(false);
    return true;
}

LegacyHolder::Item ResourceStorageOld::Withdraw(ResourceType type) {
    if (!CanWithdraw() || !ResourceTypeSupported(type)) return {};
    std::vector<Item> candidates = GetResourcesByType(type);
    std::erase_if(candidates, [](const Item& item) { return item->Locked(); });
    if (candidates.empty()) return {};
    // The candidates are copied references, so `back()` still names the item after it has left
    // `storedItems`.
    RemoveResource(candidates.back(), true);
    // Started only on success, so a refused request costs no waiting time.
    cooldownCoroutine = Start(Cooldown());
    return candidates.back();
}

bool ResourceStorageOld::RemoveResource(Item item, bool refresh) {
    if (std::erase(storedItems, item) == 0) return false;
    item->ToggleTrail(true);
    if (refresh) RefreshStorage();
    return true;
}

std::vector<LegacyHolder::Item> ResourceStorageOld::GetResourcesByType(ResourceType type) const {
    std::vector<Item> items = storedItems;
    std::erase_if(items, [type](const Item& item) { return item->Type() != type; });
    return items;
}

// Does nothing but last: `CanWithdraw` refuses for as long as the handle of this routine is set.
engine::Routine ResourceStorageOld::Cooldown() {
    co_await engine::Seconds(storageCooldown);
}

void ResourceStackerOld::Describe(engine::Type<ResourceStackerOld>& type) {
    type.Base<LegacyHolder>().Field("delayAddStacker", &ResourceStackerOld::delayAddStacker);
}

void ResourceStackerOld::AddResource(ResourcePickup& item) {
    item.ToggleKinematic(true);
    storedItems.emplace_back(item);
    RefreshStorage();
}

void ResourceStackerOld::RemoveResource(ResourcePickup& item) {
    std::erase(storedItems, Item(item));
    // Each removal starts the wait anew: removals at 0, 0.03 and 0.06 seconds give a single
    // layout, at about 0.11.
    refreshStorageCoroutine.Stop();
    refreshStorageCoroutine = Start(RefreshSoon());
}

engine::Routine ResourceStackerOld::RefreshSoon() {
    co_await engine::Seconds(TidyDelay);
    RefreshStorage();
}
