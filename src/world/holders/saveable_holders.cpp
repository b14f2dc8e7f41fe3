/*
 * Restores the stock of piles and shelves from the level's save and records it again as it
 * changes. Items are saved as counts per kind and value, and very large counts come back as fewer
 * items of higher value. The `restored` flag blocks recording until the old record has been read,
 * or a partial stock would replace it. A pile updates the record at once but asks for the write
 * after a quiet spell, while a shelf asks for it on every add and take.
 */
#include "world/holders/saveable_holders.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/platform/wall_clock.h"
#include "state/save/game_data_manager.h"
#include "state/save/saturating.h"
#include "world/spawning/resource_spawner.h"

namespace {

using Entry = LevelSave::StorageResourceData;
using Item = ResourceHolder::Item;

void RecordStock(int elementIndex, const std::vector<Item>& stock, bool save) {
    GameDataManager::I()->LevelSaveData().SetStorageSaveData(elementIndex, CountStock(stock), save);
}

/// How many recorded items each restored one stands for: 1, unless there are too many to show.
std::int64_t BundleSize(const std::vector<Entry>& entries) {
    constexpr std::int64_t MostItems = 1000;
    std::int64_t count = 0;
    for (const Entry& entry : entries) count += entry.amount;
    // Rounds up: 1000 items give 1, 1001 give 2 and 2500 give 3. An empty record would give 0,
    // with which the loop that counts down by this size could not advance, hence the minimum of 1.
    return std::max<std::int64_t>((count + MostItems - 1) / MostItems, 1);
}

/// Loose, at the holder. A kind that it no longer allows is left out.
std::vector<Item> CreateRecordedStock(int elementIndex, const ResourceHolder& holder) {
    std::vector<Entry> entries = GameDataManager::I()->LevelSaveData().GetStorageSaveData(elementIndex).resources;
    // Negative numbers are dropped before the sum is taken, since they would make the bundles too
    // small.
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.amount < 0 || entry.resourceValue < 0 || !holder.ResourceTypeSupported(entry.type);
    });

    const std::int64_t bundle = BundleSize(entries);
    std::vector<Item> stock;
    for (const Entry& entry : entries) {
        // Never empty here, because the filter above has left only allowed kinds.
        const auto kind = holder.GetResourceDataByType(entry.type);
        // The last bundle takes the remainder: 5 items worth 10 in bundles of 2 become items worth
        // 20, 20 and 10, still 50 in all.
        for (std::int64_t left = entry.amount; left > 0; left -= bundle) {
            // The product is formed in 64 bits, as a bundle can be worth more than an `int` holds.
            const int value = AddSaturating(0, std::min(left, bundle) * entry.resourceValue);
            stock.push_back(kind->CreateItem(holder.Object().Position(), value));
        }
    }
    return stock;
}

}  // namespace

std::vector<Entry> CountStock(std::span<const Item> stock) {
    std::vector<Entry> entries;
    for (const Item& item : stock) {
        auto entry = std::ranges::find_if(entries, [&](const Entry& known) {
            return known.type == item->Type() && known.resourceValue == item->ResourceValue();
        });
        if (entry == entries.end()) {
            // Inserting may move the vector's storage, so the iterator is replaced by the returned
            // one. The new entry starts at 0 and is counted below like a known one.
            entry = entries.insert(entry, {.type = item->Type(), .amount = 0, .resourceValue = item->ResourceValue()});
        }
        ++entry->amount;
    }
    return entries;
}

void SaveableResourceStacker::Describe(engine::Type<SaveableResourceStacker>& type) {
    type.Base<ResourceStacker>()
        .Field("elementIndex", &SaveableResourceStacker::elementIndex)
        .Field("saveAfter", &SaveableResourceStacker::saveAfter);
}

void SaveableResourceStacker::OnCreate() {
    const std::vector<Item> stock = CreateRecordedStock(elementIndex, *this);
    // Appended without checks, so a record larger than the capacity is restored whole, and no add
    // events are raised.
    Append(stock);
    // Set before the refresh, which then records the full stock, including items that were added
    // before this ran.
    restored = true;
    if (!IsEmpty()) OnRefresh(true);
}

void SaveableResourceStacker::ForceAdd(std::span<const Item> items) {
    Append(items);
    OnRefresh(true);
}

// The base class may only start a timer here, so the arrival is recorded now instead of at the
// later layout.
void SaveableResourceStacker::OnAdd(ResourcePickup& item) {
    ResourceStacker::OnAdd(item);
    NoteChange();
}

// Takes are recorded through this call too: `Take` refreshes after unlisting the item, and the
// record follows even when the layout is put off.
void SaveableResourceStacker::OnRefresh(bool force) {
    ResourceStacker::OnRefresh(force);
    NoteChange();
}

void SaveableResourceStacker::NoteChange() {
    // A pile that has never been active has not read its record yet, and must not write over it.
    if (!restored) return;
    RecordStock(elementIndex, storedItems, false);
    interaction = true;
    lastInteractTime = engine::WallClock::Get().UnixSeconds();
}

void SaveableResourceStacker::OnFrame() {
    if (!interaction) return;
    const std::int64_t stillFor = engine::WallClock::Get().UnixSeconds() - lastInteractTime;
    // Whole seconds make the wait inexact: a change at 10.9 counts as 10, so with a `saveAfter` of
    // 1 it is written from 11.0 on.
    if (static_cast<float>(stillFor) >= saveAfter) SaveStorage();
}

void SaveableResourceStacker::SaveStorage() {
    interaction = false;
    if (restored) RecordStock(elementIndex, storedItems, true);
}

void SaveableResourceStorage::Describe(engine::Type<SaveableResourceStorage>& type) {
    type.Base<ResourceStorage>()
        .Field("elementIndex", &SaveableResourceStorage::elementIndex)
        .Field("resourceSpawner", &SaveableResourceStorage::resourceSpawner);
}

void SaveableResourceStorage::OnStart() {
    for (const Item& item : CreateRecordedStock(elementIndex, *this)) {
        if (resourceSpawner) resourceSpawner->ForwardPickup(*item);
        // Restored items pass the usual checks, so those beyond the capacity are destroyed.
        // `Initialize` must have run by now, or a shelf with a capacity would count as full and
        // lose them all.
        if (!Add(item)) engine::Destroy(item->Object());
    }
    restored = true;
    OnRefresh(false);
    OnSaveLoaded.Raise(Count());
    // The event is raised only this once, so its listeners are let go.
    OnSaveLoaded.RemoveAll();
}

void SaveableResourceStorage::OnAdd(ResourcePickup& item) {
    ResourceStorage::OnAdd(item);
    SaveStorage();
}

// The item has already left `storedItems` when this hook runs, so the record is written without
// it.
void SaveableResourceStorage::OnTake(ResourcePickup& item) {
    ResourceStorage::OnTake(item);
    SaveStorage();
}

void SaveableResourceStorage::SaveStorage() {
    // Until the whole record is back on the shelf, the stock is only a part of it.
    if (restored) RecordStock(elementIndex, storedItems, true);
}
