/*
 * Finds what a worker can use in its zone, and moves it over the last stretch to its spot. Lookups
 * ask the current level afresh on each call and keep nothing, so the results follow what is active
 * at that moment. For storages the path runs from the zone's points to the active storages behind
 * them, through a filter by type and zone side, to a preference for empty or stocked ones. The
 * movement part works once the worker has stopped, and turns a requested step into motion for one
 * frame.
 */
#include "pawns/workers/worker.h"

#include <algorithm>

#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn_physics.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/production/crafting_station.h"
#include "world/production/resource_converter.h"
#include "world/spawning/resource_interactable_spawner.h"
#include "world/spawning/resource_spawner.h"
#include "world/staff/worker_station.h"

using engine::Ref;
using Storages = std::vector<Ref<ResourceStorage>>;

namespace {

/// From this near its spot a worker reaches what is there.
constexpr float AtSpotDistance = 1;
/// One that has stopped farther away than this has found no way there.
constexpr float NearSpotDistance = 4;

// Call only while a level is current, as the result is dereferenced at once.
const Levels::Level& CurrentLevel() {
    return *Levels::LevelManager::I()->CurrentLevel();
}

// A point may belong to one side of a storage or carry the storage itself. Two points that lead to
// the same storage yield it twice in the zone's list.
Ref<ResourceStorage> StorageBehind(const NavMesh::NavPoint& point) {
    const auto side = point.GetComponent<ResourceStorageInteractable>();
    return side ? side->Storage() : point.GetComponent<ResourceStorage>();
}

// Compares for equality, so a value other than exactly one of these two matches no storage.
bool HasZoneFor(const ResourceStorage& storage, StoragePermissions permissions) {
    return (permissions == StoragePermissions::Withdraw && storage.WithdrawInteractable()) ||
           (permissions == StoragePermissions::Deposit && storage.DepositInteractable());
}

// The state is a wish and not a condition: when no storage matches, the first is returned, and
// only an empty list gives null. Given one empty and two stocked storages in that order, false
// picks the second and true the first. Callers that depend on the state must check it themselves.
Ref<ResourceStorage> Prefer(const Storages& storages, bool empty) {
    if (storages.empty()) return {};
    const auto found = std::ranges::find(storages, empty, &ResourceStorage::IsEmpty);
    return found == storages.end() ? storages.front() : *found;
}

}  // namespace

void Worker::Describe(engine::Type<Worker>& type) {
    type.Base<Bot>().Field("zone", &Worker::zone);
}

Storages Worker::ZoneStorages() const {
    Storages storages;
    for (const auto& point : CurrentLevel().GetAllZoneResourceStorages(zone)) {
        const auto storage = StorageBehind(*point);
        if (storage && storage->Object().IsActive()) storages.push_back(storage);
    }
    return storages;
}

Storages Worker::GetResourceStoragesByType(ResourceType type, StoragePermissions permissions, bool mechanic) const {
    Storages storages = ZoneStorages();
    std::erase_if(storages, [&](const Ref<ResourceStorage>& storage) {
        // Either is enough: the storage supports the type, or it returns something when asked for
        // it.
        const bool dealsInIt = storage->ResourceTypeSupported(type) || !storage->GetResourcesByType(type).empty();
        // The mechanic flag only narrows the search. When it is false, storages closed to
        // mechanics are not left out.
        return !dealsInIt || (mechanic && !storage->AllowMechanics()) || !HasZoneFor(*storage, permissions);
    });
    return storages;
}

Ref<ResourceStorage> Worker::GetResourceStorageNonEmpty(ResourceType type, StoragePermissions permissions,
                                                        bool mechanic) const {
    return Prefer(GetResourceStoragesByType(type, permissions, mechanic), false);
}

Ref<ResourceStorage> Worker::GetResourceStorageEmpty(ResourceType type, StoragePermissions permissions,
                                                     bool mechanic) const {
    return Prefer(GetResourceStoragesByType(type, permissions, mechanic), true);
}

// Here the closest match wins, whereas storages, benches and converters are taken in the order the
// level lists them.
Ref<ResourceInteractableSpawner> Worker::GetInteractableSpawnerByType(ResourceType type) const {
    std::vector<Ref<ResourceInteractableSpawner>> sources;
    for (const auto& point : CurrentLevel().GetAllNavPointsByZoneType(zone)) {
        const auto source = point->GetComponent<ResourceInteractableSpawner>();
        if (source && source->Active() && source->Spawner()->ResourceTypeSupported(type)) sources.push_back(source);
    }
    return GetClosestObject(sources);
}

Ref<ResourceCraftingStation> Worker::GetCraftingStationByType(ResourceType type) const {
    for (const auto& point : CurrentLevel().GetAllZoneCraftingStations(zone)) {
        const auto bench = point->GetComponent<ResourceCraftingStation>();
        // A bench is matched by what it makes, not by the parts it needs.
        if (bench && bench->Object().IsActive() && bench->TargetResourceData()->Type() == type) return bench;
    }
    return {};
}

Ref<ResourceConverter> Worker::GetResourceConverterByType(ResourceType type) const {
    for (const Ref<ResourceStorage>& storage : ZoneStorages()) {
        // Converters are found among the storages, so one that is inactive is already left out.
        // The type is the output wanted.
        const auto converter = storage.As<ResourceConverter>();
        if (converter && converter->ContainsConversionToType(type)) return converter;
    }
    return {};
}

Ref<NavMesh::NavPoint> Worker::GetTrashPoint() const {
    return CurrentLevel().GetZoneTrashPoint(zone);
}

void Worker::OnLateFrame() {
    if (IsStopped()) {
        // Must run before the target is read, as it may set one for this very frame.
        CloseInOnNavPoint();
        const engine::Vec3 way = steppingToward ? *steppingToward - Object().Position() : engine::Zero;
        // The way is flattened, so height differences cause no movement, and turned into the
        // worker's own space. With no target it is zero.
        Physics()->MoveInDirection(Object().InverseTransformDirection(engine::Flat(way)));
    }
    // A request lasts one frame and has to be renewed. One made while the worker is still walking
    // its route is dropped here too.
    steppingToward.reset();
}

void Worker::CloseInOnNavPoint() {
    const BotPathfinder& route = *Pathfinder();
    if (!route.TargetNavPoint() || !Actions()->IsEnabled()) return;
    const float distance = engine::Length(engine::Flat(route.TargetPoint() - Object().Position()));
    // The distance ignores height. At 0.8 the worker is near enough and stays, at 2.5 it steps
    // closer, and at 5 it stays put, since a straight line could lead it into whatever blocked the
    // route.
    if (distance > AtSpotDistance && distance <= NearSpotDistance) StepToward(route.TargetPoint());
}

// A stuck worker does not look for another way itself but leaves it to its station, which must
// therefore be set.
void Worker::OnStuck() {
    station->ResetWorker();
}
