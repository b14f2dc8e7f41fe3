/*
 * Guards the stock that every kind of holder shares: checks what comes in and goes out, then calls
 * the hooks with which subclasses place the items. An accepted item is listed first, then passed
 * to `OnAdd`, then announced; a taken one is unlisted, passed to `OnTake`, followed by a layout,
 * then announced. `Initialize` has to come before any upgrade, because it sets the capacity in
 * force back to the configured one. The order of the list matters throughout, as the newest item
 * is the last.
 */
#include "world/holders/resource_holder.h"

#include <algorithm>
#include <iterator>

#include "engine/data/type.h"
#include "state/level/level.h"
#include "state/level/level_overrides.h"
#include "state/save/game_data_manager.h"
#include "world/holders/holder_upgrade.h"
#include "world/spawning/resource_spawner.h"

namespace {

using Item = ResourceHolder::Item;

// Searches from the back, as stock is listed oldest first. Gives an empty reference when the list
// is empty or everything in it is locked.
Item NewestUnlocked(const std::vector<Item>& items) {
    const auto found = std::find_if(items.rbegin(), items.rend(), [](const Item& item) { return !item->Locked(); });
    return found == items.rend() ? Item{} : *found;
}

}  // namespace

void ResourceHolder::Describe(engine::Type<ResourceHolder>& type) {
    type.Base<LevelElement>()
        .Field("allowedResources", &ResourceHolder::allowedResources)
        .Field("capacity", &ResourceHolder::capacity)
        .Field("accessCooldown", &ResourceHolder::accessCooldown)
        .Field("onTakeResource", &ResourceHolder::onTakeResource)
        .Field("onAddResource", &ResourceHolder::onAddResource)
        .State("storedItems", &ResourceHolder::storedItems)
        .State("targetCapacity", &ResourceHolder::targetCapacity)
        .Action("Clean", &ResourceHolder::Clean);
}

void ResourceHolder::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    targetCapacity = capacity.value_or(0);
    ApplyRemoteOverride();
}

void ResourceHolder::ApplyRemoteOverride() {
    const auto parent = Object().Parent();
    const auto* remote = parent ? Level()->Overrides().GetResourceStorageOverrideByObjectName(parent->Name()) : nullptr;
    if (!remote) return;

    // Zero or less keeps the configured cooldown. A positive value also gives one to a holder that
    // had none.
    if (remote->accessCooldown > 0) accessCooldown = remote->accessCooldown;
    const auto spawner = GetComponent<ResourceSpawner>();
    if (spawner && remote->spawnInterval > 0) spawner->SetAutomaticSpawning(remote->spawnInterval);
}

bool ResourceHolder::ResourceTypeSupported(ResourceType type) const {
    return std::ranges::any_of(allowedResources, [type](const auto& kind) { return kind->Type() == type; });
}

engine::Asset<ResourceData> ResourceHolder::GetResourceDataByType(ResourceType type) const {
    const auto stocked = std::ranges::find(storedItems, type, &ResourcePickup::Type);
    if (stocked != storedItems.end()) return (*stocked)->Data();
    const auto allowed = std::ranges::find(allowedResources, type, &ResourceData::Type);
    return allowed != allowedResources.end() ? *allowed : nullptr;
}

Item ResourceHolder::GetLastItem() const {
    return NewestUnlocked(storedItems);
}

std::vector<Item> ResourceHolder::GetResourcesByType(ResourceType type) const {
    std::vector<Item> items;
    std::ranges::copy_if(storedItems, std::back_inserter(items),
                         [type](const Item& item) { return item->Type() == type; });
    return items;
}

bool ResourceHolder::Add(Item item, bool force) {
    if (!item || IsFull() || !CustomCondition(*item)) return false;
    // Only the kind can be forced; room and `CustomCondition` have been checked by now.
    if (!force && !ResourceTypeSupported(item->Type())) return false;

    Stock(item);
    return true;
}

bool ResourceHolder::TakeBack(Item item) {
    if (!item || !TakesBack(*item)) return false;
    Stock(item);
    return true;
}

bool ResourceHolder::TakesBack(const ResourcePickup& item) const {
    if (item.TakenFrom().Get() != this || !CustomCondition(item)) return false;
    // An allowed kind may overfill the holder: with 5 of 5 stocked it becomes the sixth, and
    // `FreeSpaceLeft` says -1. Any other kind needs a free place.
    return !IsFull() || ResourceTypeSupported(item.Type());
}

// Does not lay anything out itself. The item is already in `storedItems` when `OnAdd` runs, so a
// subclass can count or record the complete stock there.
void ResourceHolder::Stock(const Item& item) {
    GameDataManager::I()->Profile().UnlockResource(item->Type());
    Append({&item, 1});
    OnAdd(*item);
    onAddResource.Raise(*item);
}

void ResourceHolder::ForceAdd(std::span<const Item> items) {
    Append(items);
    OnRefresh(false);
}

void ResourceHolder::Append(std::span<const Item> items) {
    for (const Item& item : items) {
        item->AssignResourceHolder(this);
        storedItems.push_back(item);
    }
}

Item ResourceHolder::Take(Item item) {
    // The search through the stock turns away items that lie elsewhere or have already been taken.
    if (!item || !CanTake() || item->Locked() || std::ranges::find(storedItems, item) == storedItems.end()) return {};

    GameDataManager::I()->Profile().UnlockResource(item->Type());
    // Tests whether a cooldown is set, not its length. Without one the handle stays empty and
    // takes can follow each other at once.
    if (accessCooldown) cooldownCoroutine = Start(Cooldown());
    item->AssignResourceHolder({});
    std::erase(storedItems, item);
    // The item is off the list by now, so the hook and the layout see only what remains. The
    // parameter is a reference of its own, which keeps naming the item after the erasure.
    OnTake(*item);
    OnRefresh(false);
    onTakeResource.Raise(*item);
    return item;
}

Item ResourceHolder::Take(ResourceType type) {
    // A kind that is not allowed but was forced in cannot be asked for here, though `Take()`
    // without a kind can still give it out.
    return ResourceTypeSupported(type) ? Take(NewestUnlocked(GetResourcesByType(type))) : Item{};
}

engine::Routine ResourceHolder::Cooldown() {
    co_await engine::Seconds(*accessCooldown);
}

void ResourceHolder::Clean() {
    if (IsEmpty()) return;
    // The member is emptied before the loop starts, so the holder already counts as empty while
    // its items are being destroyed.
    for (const Item& item : std::exchange(storedItems, {})) {
        // It is still there until the end of the frame, and must not be collected meanwhile.
        item->SetLocked(true);
        engine::Destroy(item->Object());
    }
    // Nothing is left to place, but `SaveableResourceStacker` records its stock on a refresh and
    // so learns that it is empty.
    OnRefresh(false);
}

bool ResourceHolder::ApplyUpgrade(const UpgradeInfo& upgrade) {
    // Upgrades are compared by address, not by content. Without this check, a repeated call would
    // raise the capacity and insert the rows a second time.
    const engine::Ref<const UpgradeInfo> identity = &upgrade;
    if (std::ranges::find(upgrades, identity) != upgrades.end()) return false;

    upgrades.push_back(identity);
    if (upgrade.Capacity()) SetCapacityUpgrade(*upgrade.Capacity());
    OnRefresh(false);
    return true;
}

void ResourceHolder::SetCapacityUpgrade(const ResourceHolderCapacityUpgrade& upgrade) {
    // A holder without a capacity is unlimited, so it gets neither a new limit nor new rows.
    if (!capacity) return;
    // Starts from the capacity in force, so each upgrade builds on the ones before it. The cast
    // drops the fraction: 7.5 becomes 7.
    targetCapacity = static_cast<int>(upgrade.Capacity().GetOverride(static_cast<float>(targetCapacity)));
    SetCapacityUpgradeRows(upgrade);
}
