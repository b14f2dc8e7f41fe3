#pragma once
#include <optional>
#include <vector>

#include "pawns/bots/bot.h"
#include "state/level/zone_type.h"
#include "world/holders/storage_permissions.h"
#include "world/resources/resource_type.h"

namespace NavMesh {
class NavPoint;
}
class ResourceConverter;
class ResourceCraftingStation;
class ResourceInteractableSpawner;
class ResourceStorage;
class WorkerStation;

/// A hired bot. It knows the things of its zone by their nav points, and only those that have been built.
class Worker : public Bot {
public:
    static void Describe(engine::Type<Worker>& type);

    ZoneType Zone() const { return zone; }
    void SetZoneType(ZoneType newZone) { zone = newZone; }
    engine::Ref<WorkerStation> Station() const { return station; }
    void SetStation(engine::Ref<WorkerStation> owner) { station = owner; }

    /// Those that take or hold the kind and have a zone for `permissions`; with `mechanic`, only those open to one.
    std::vector<engine::Ref<ResourceStorage>> GetResourceStoragesByType(ResourceType type,
                                                                        StoragePermissions permissions,
                                                                        bool mechanic) const;
    /// The first such storage that is as named, or else just the first.
    engine::Ref<ResourceStorage> GetResourceStorageNonEmpty(ResourceType type, StoragePermissions permissions,
                                                            bool mechanic) const;
    engine::Ref<ResourceStorage> GetResourceStorageEmpty(ResourceType type, StoragePermissions permissions,
                                                         bool mechanic) const;
    /// The nearest that is ready to be used.
    engine::Ref<ResourceInteractableSpawner> GetInteractableSpawnerByType(ResourceType type) const;
    /// Both by what they produce.
    engine::Ref<ResourceCraftingStation> GetCraftingStationByType(ResourceType type) const;
    engine::Ref<ResourceConverter> GetResourceConverterByType(ResourceType type) const;
    engine::Ref<NavMesh::NavPoint> GetTrashPoint() const;

    /// A path ends a little short of its target. This takes a stopped worker straight on, for this frame.
    void StepToward(engine::Vec3 point) { steppingToward = point; }

private:
    void OnLateFrame() override;
    void OnStuck() override;

    std::vector<engine::Ref<ResourceStorage>> ZoneStorages() const;
    void CloseInOnNavPoint();

    ZoneType zone = ZoneType::None;

    engine::Ref<WorkerStation> station;
    std::optional<engine::Vec3> steppingToward;
};
