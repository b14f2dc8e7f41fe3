#pragma once
#include "core/values/range.h"
#include "world/timed/generic_time_interactable.h"

namespace NavMesh {
class NavPoint;
}

class ResourceSpawner;

/// A hold that hands out a batch of items: onto a worker's stack, or into the spawner's holder for the player.
class ResourceInteractableSpawner : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<ResourceInteractableSpawner>& type);

    engine::Ref<ResourceSpawner> Spawner() const { return spawner; }
    /// Where a worker stands to use it.
    engine::Ref<NavMesh::NavPoint> NavPoint() const { return navPoint; }

private:
    void OnCompleted(engine::Ref<Pawn> pawn) override;

    int GetSpawnAmount() const;
    bool SpawnOne(engine::Ref<Pawn> pawn);
    void OnPickedResource();

    engine::Ref<ResourceSpawner> spawner;
    bool spawnOnlyWhenPickedUp = false;  ///< The re-activation timer waits until the whole batch has been taken.
    std::optional<RangeI> randomSpawnAmount;
    int spawnAmount = 1;
    engine::Ref<NavMesh::NavPoint> navPoint;

    int spawnedInstances = 0;  ///< Of the current batch, not yet taken.
};
