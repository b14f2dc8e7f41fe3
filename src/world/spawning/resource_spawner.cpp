/*
 * Creates items of one resource kind at the spawn point, on a countdown or when called. Both ways
 * meet in CreateItem, which ties each new item to onPicked. TrySpawn then adds the item to the
 * holder and lets the effect bring it in, while SpawnAndGivePawn skips both for a pawn with room.
 */
#include "world/spawning/resource_spawner.h"

#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "world/holders/resource_holder.h"
#include "world/spawning/spawn_effects.h"

void ResourceSpawner::Describe(engine::Type<ResourceSpawner>& type) {
    type.Field("data", &ResourceSpawner::data)
        .Field("holder", &ResourceSpawner::holder)
        .Field("spawnEffect", &ResourceSpawner::spawnEffect)
        .Field("manualSpawning", &ResourceSpawner::manualSpawning)
        .Field("spawnInterval", &ResourceSpawner::spawnInterval)
        .Field("spawnPoint", &ResourceSpawner::spawnPoint)
        .Field("onPicked", &ResourceSpawner::onPicked)
        .Action("Spawn", &ResourceSpawner::Spawn)
        .Action("SetAutomaticSpawning", &ResourceSpawner::SetAutomaticSpawning);
}

bool ResourceSpawner::ResourceTypeSupported(ResourceType type) const {
    return data->Type() == type;
}

void ResourceSpawner::SetAutomaticSpawning(float interval) {
    manualSpawning = false;
    // The countdown under way is left alone, so the new interval counts from the next spawn.
    spawnInterval = interval;
}

void ResourceSpawner::OnFrame() {
    if (manualSpawning) return;
    timer -= engine::Time::Delta();
    if (timer > 0) return;
    // Restarted in full even if the holder then turns the item away, and overshot time is dropped.
    // With an interval of 2, a frame of 5 seconds gives one item.
    timer = spawnInterval;
    Spawn(1);
}

void ResourceSpawner::Spawn(int resourceValue) {
    TrySpawn(resourceValue);
}

engine::Ref<ResourcePickup> ResourceSpawner::TrySpawn(int resourceValue, bool force) {
    if (!force && holder && holder->IsFull()) return {};

    const auto item = CreateItem(resourceValue);
    if (holder) holder->Add(item, force);
    // Without a holder the callback has no owner, and so is never called.
    const ResourceSpawnEffect::Completion layOut{holder,
                                                 [holder = holder](ResourcePickup&) { holder->OnRefresh(false); }};
    if (spawnEffect) {
        spawnEffect->Trigger(*item, layOut);
    } else {
        layOut(*item);
    }
    return item;
}

engine::Ref<ResourcePickup> ResourceSpawner::SpawnAndGivePawn(Pawn& pawn, engine::Callback<> onPickedCallback) {
    // Asked once, because the answer decides both how the item is made and whether it is picked
    // up. The result is empty only when the pawn has no room and the holder is full.
    const bool fits = pawn.Inventory()->CanPickupItem(data);
    const auto item = fits ? CreateItem(1) : TrySpawn(1);
    // Has to come before Pickup, or the callback would miss the pick-up on the next line.
    if (item && onPickedCallback) item->onPicked.Add(onPickedCallback.GetOwner(), onPickedCallback);
    if (fits) item->Pickup(pawn, true);
    return item;
}

void ResourceSpawner::ForwardPickup(ResourcePickup& item) {
    item.onPicked.Add(this, [this] { onPicked.Raise(); });
}

engine::Ref<ResourcePickup> ResourceSpawner::CreateItem(int resourceValue) {
    const auto item = data->CreateItem(spawnPoint->Position(), resourceValue);
    ForwardPickup(*item);
    return item;
}
