#pragma once
#include "engine/scene/component.h"
#include "world/resources/resource_type.h"

class Pawn;
class ResourceData;
class ResourceHolder;
class ResourcePickup;
class ResourceSpawnEffect;

/// Where items of one kind enter the world, on a timer or on request.
class ResourceSpawner : public engine::Component {
public:
    static void Describe(engine::Type<ResourceSpawner>& type);

    const engine::Asset<ResourceData>& Data() const { return data; }
    void SetResourceData(engine::Asset<ResourceData> newData) { data = std::move(newData); }
    bool ResourceTypeSupported(ResourceType type) const;
    void SetAutomaticSpawning(float interval);

    /// Creates nothing when the holder is full, unless forced. An item that the holder refuses stays loose.
    engine::Ref<ResourcePickup> TrySpawn(int resourceValue, bool force = false);
    void Spawn(int resourceValue);
    /// Onto the pawn's stack if that takes it, else as `TrySpawn` does.
    engine::Ref<ResourcePickup> SpawnAndGivePawn(Pawn& pawn, engine::Callback<> onPickedCallback = {});

    /// From now on, picking `item` up raises `onPicked`.
    void ForwardPickup(ResourcePickup& item);

    /// Raised whenever a pawn takes one of its items.
    engine::Event<> onPicked;

private:
    void OnCreate() override { timer = spawnInterval; }
    void OnFrame() override;

    engine::Ref<ResourcePickup> CreateItem(int resourceValue);

    engine::Asset<ResourceData> data;
    engine::Ref<ResourceHolder> holder;            ///< Without one, items stay loose.
    engine::Ref<ResourceSpawnEffect> spawnEffect;  ///< Optional.
    bool manualSpawning = false;
    float spawnInterval = 2;  ///< Seconds of game time.
    engine::Ref<engine::SceneObject> spawnPoint;

    float timer = 0;
};
