/*
 * Hands out a batch of items when a timed hold completes. OnCompleted makes them one by one
 * through SpawnOne and takes each failure off the count in spawnedInstances. With
 * spawnOnlyWhenPickedUp, pick-ups lower that count too, and the re-activation timer starts when it
 * reaches zero.
 */
#include "world/spawning/resource_interactable_spawner.h"

#include "engine/data/type.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "world/items/resource_pickup.h"
#include "world/spawning/resource_spawner.h"

void ResourceInteractableSpawner::Describe(engine::Type<ResourceInteractableSpawner>& type) {
    type.Base<GenericTimeInteractable>()
        .Field("spawner", &ResourceInteractableSpawner::spawner)
        .Field("spawnOnlyWhenPickedUp", &ResourceInteractableSpawner::spawnOnlyWhenPickedUp)
        .Field("randomSpawnAmount", &ResourceInteractableSpawner::randomSpawnAmount)
        .Field("spawnAmount", &ResourceInteractableSpawner::spawnAmount)
        .Field("navPoint", &ResourceInteractableSpawner::navPoint)
        .State("spawnedInstances", &ResourceInteractableSpawner::spawnedInstances);
}

void ResourceInteractableSpawner::OnCompleted(engine::Ref<Pawn> pawn) {
    if (spawnOnlyWhenPickedUp) StopReActivateTimer();

    // Counted before it is made, since a worker takes each item inside the call that makes it.
    const int amount = GetSpawnAmount();
    spawnedInstances = amount;
    for (int i = 0; i < amount; ++i) {
        if (!SpawnOne(pawn)) --spawnedInstances;
    }
    // A batch that came to nothing gets no pick-up to start the timer. With 3 wanted and a full
    // holder, the count falls from 3 to 0 and the timer starts here.
    if (spawnOnlyWhenPickedUp && spawnedInstances <= 0) StartReActivateTimer();
}

int ResourceInteractableSpawner::GetSpawnAmount() const {
    return randomSpawnAmount ? randomSpawnAmount->GetRandom() : spawnAmount;
}

bool ResourceInteractableSpawner::SpawnOne(engine::Ref<Pawn> pawn) {
    const engine::Callback<> onPicked{this, &ResourceInteractableSpawner::OnPickedResource};
    // The callback goes in with the call, since a worker with room has picked the item up before
    // the call returns.
    if (pawn && pawn->Type() == PawnType::Worker) return static_cast<bool>(spawner->SpawnAndGivePawn(*pawn, onPicked));

    const auto item = spawner->TrySpawn(1);
    if (item) item->onPicked.Add(this, onPicked);
    return static_cast<bool>(item);
}

void ResourceInteractableSpawner::OnPickedResource() {
    if (spawnOnlyWhenPickedUp && --spawnedInstances <= 0) StartReActivateTimer();
}
