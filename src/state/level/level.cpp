/*
 * Gathers what a level's scene contains and answers questions about it by zone. Creation only
 * registers the level with LevelManager; the lists that the lookups search are filled by
 * Initialize, which then reads the remote overrides and starts each element. The zone lookups
 * build on one another, narrowing the nav points first by zone and then by type. The Complete
 * methods change save records, not the running elements, and restart the scene so that the level
 * comes up from them. Two checks report mistakes in the level's setup.
 */
#include "state/level/level.h"

#include <algorithm>
#include <map>

#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "engine/scene/guard.h"
#include "engine/scene/roster.h"
#include "pawns/bots/worker_point_setter.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/navigation/pathfinder.h"
#include "pawns/player/player_manager.h"
#include "state/boot/game_manager.h"
#include "state/level/level_element.h"
#include "state/level/level_manager.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "world/construction/construction.h"
#include "world/holders/resource_storage.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/timed/time_interactable.h"

namespace Levels {
namespace {

using engine::Inactive;
using engine::Ref;

// Takes its own copy of the list, so erasing leaves the level's points alone. It dereferences each
// point, which is why callers pass lists already cleared of empty ones.
Level::NavPoints OfType(Level::NavPoints points, NavPointType type) {
    std::erase_if(points, [type](const auto& point) { return point->PointType() != type; });
    return points;
}

template <class T>
void ListTagged(const engine::SceneObject& root, std::string_view tag, std::vector<Ref<T>>& list) {
    for (const Ref<T>& found : root.GetComponentsInChildren<T>(Inactive::Include)) {
        // Entries already listed by hand keep their place and are not added twice.
        if (found->Object().Tag() == tag && std::ranges::count(list, found) == 0) list.push_back(found);
    }
}

void SaveAsComplete(const LevelElement& element, LevelSave& record) {
    // An element may have either component, both or neither, so the two are handled independently.
    if (const auto construction = element.GetComponent<Construction>()) {
        const int index = construction->ElementIndex();
        record.UnlockConstruction(index, false);
        // The stage saved is the stage count, as for a construction with every stage behind it.
        // Its current resources are carried over unchanged.
        record.SetConstructionData(index, construction->StageCount(), construction->CurrentResources(), false);
        record.CompleteConstruction(index, false);
    }
    if (const auto interactable = element.GetComponent<TimeInteractableSavable>()) {
        record.UnlockInteractable(interactable->ElementIndex(), false);
        record.SetInteractableCompletedState(interactable->ElementIndex(), true, false);
    }
}

}  // namespace

void Level::Describe(engine::Type<Level>& type) {
    type.Field("data", &Level::data)
        .Field("playerSpawnPosition", &Level::playerSpawnPosition)
        .Field("pathFindGrid", &Level::pathFindGrid)
        .Field("pathFinder", &Level::pathFinder)
        .Field("pedPaths", &Level::pedPaths)
        .Field("clientWalkPoints", &Level::clientWalkPoints)
        .Field("preloadedLevelElements", &Level::preloadedLevelElements)
        .Field("listRemainingElements", &Level::listRemainingElements)
        .Action("ActivateClosestRewardedPickupByType", &Level::ActivateClosestRewardedPickupByType)
        .Check(&Level::CheckElementList)
        .Check(&Level::CheckElementIndices);
}

void Level::OnCreate() {
    LevelManager::I()->SetCurrentLevel(*this);
}

void Level::CreatePlayer() {
    PlayerManager::I()->CreatePlayer(playerSpawnPosition->Position());
}

void Level::Initialize() {
    // First, because the loop at the end starts only what is in preloadedLevelElements.
    if (listRemainingElements) ListRemainingElements();
    navPoints = Object().GetComponentsInChildren<NavMesh::NavPoint>(Inactive::Include);
    levelZones = Object().GetComponentsInChildren<LevelZone>(Inactive::Include);
    pitStops = Object().GetComponentsInChildren<Pitstop>(Inactive::Include);
    rewardedPickups = Object().GetComponentsInChildren<ResourceRewardedPickup>(Inactive::Include);
    // Read before any element starts, since each is handed this level and may look its overrides
    // up.
    ReadOverrides();

    // One broken element must not keep the player out of the whole garage.
    for (const Ref<LevelElement>& element : preloadedLevelElements) {
        engine::Guard("Initialize", element, [&] { element->Initialize(*this, {}); });
    }
}

void Level::ListRemainingElements() {
    auto remaining = Object().GetComponentsInChildren<LevelElement>(Inactive::Include);
    // Drops what the list already has, leaving the hand-made order in front and untouched.
    std::erase_if(remaining,
                  [this](const auto& element) { return std::ranges::count(preloadedLevelElements, element) > 0; });
    // Resource holders go ahead of the rest, and each group keeps its order. If B, C and D remain
    // and B and D are holders, they are added as B, D, C.
    std::ranges::stable_partition(remaining,
                                  [](const Ref<LevelElement>& element) { return bool(element.As<ResourceHolder>()); });
    preloadedLevelElements.insert(preloadedLevelElements.end(), remaining.begin(), remaining.end());
    ListTagged(Object(), "PedPath", pedPaths);
    ListTagged(Object(), "ClientWaitPoint", clientWalkPoints);
}

void Level::ReadOverrides() {
    const LevelManager& manager = *LevelManager::I();
    overrides.ParseConstructionOverrides(manager.GetConstructionRequirementRemoteDataByLevelKey(data->levelName));
    overrides.ParseResourceOverrides(manager.GetResourceBalanceDataByLevelKey(data->levelName));
    overrides.ParseResourceStorageOverrides(manager.GetResourceStorageOverrideDataByLevelKey(data->levelName));
}

Level::NavPoints Level::GetAllNavPointsByZoneType(ZoneType type) const {
    NavPoints inZone;
    // Skips empty references, so the filters built on this can dereference what they get.
    // Switched-off points are included, and callers who mind must test for that.
    std::ranges::copy_if(navPoints, std::back_inserter(inZone),
                         [type](const auto& point) { return point && point->Zone() == type; });
    return inZone;
}

Level::NavPoints Level::GetAllZoneResourceStorages(ZoneType zone) const {
    return OfType(GetAllNavPointsByZoneType(zone), NavPointType::ResourceStorage);
}

Level::NavPoints Level::GetAllZoneCraftingStations(ZoneType zone) const {
    return OfType(GetAllNavPointsByZoneType(zone), NavPointType::CraftingStation);
}

Ref<NavMesh::NavPoint> Level::GetZoneTrashPoint(ZoneType zone) const {
    const NavPoints bins = OfType(GetAllNavPointsByZoneType(zone), NavPointType::Trash);
    // With several bins in a zone, the first in the list is always the one given.
    return bins.empty() ? nullptr : bins.front();
}

std::vector<engine::Asset<ResourceData>> Level::GetAvailableZoneResources(ZoneType zone) const {
    std::vector<engine::Asset<ResourceData>> kinds;
    for (const auto& point : GetAllZoneResourceStorages(zone)) {
        const auto storage = point->GetComponent<ResourceStorage>();
        // Storages that are switched off do not count, so the answer changes as the zone is opened
        // up.
        if (!storage || !point->Object().IsActive()) continue;
        for (const auto& kind : storage->AllowedResources()) {
            // Keeps one of each kind, in order of first appearance: storages allowing A, B and B,
            // C give A, B, C.
            if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        }
    }
    return kinds;
}

Ref<WorkerPointSetter> Level::GetClientWaitPoint(ZoneType zone) const {
    const auto found = std::ranges::find(clientWalkPoints, zone, &WorkerPointSetter::Zone);
    return found == clientWalkPoints.end() ? nullptr : *found;
}

Ref<LevelZone> Level::GetLevelZoneByType(ZoneType type) const {
    const auto found =
        std::ranges::find_if(levelZones, [type](const auto& zone) { return zone && zone->Zone() == type; });
    return found == levelZones.end() ? nullptr : *found;
}

std::vector<Ref<Construction>> Level::GetConstructionsByZoneType(ZoneType type) const {
    const auto zone = GetLevelZoneByType(type);
    // A zone that is missing or switched off has no constructions to offer, even if some exist
    // beneath it.
    if (!zone || !zone->Object().IsActive()) return {};
    std::vector<Ref<Construction>> inZone;
    // Searched anew on each call instead of being kept from Initialize, so constructions made
    // since then can be found.
    for (Construction& construction : engine::InWorld<Construction>()) {
        if (construction.Object().IsChildOf(zone->Object())) inZone.emplace_back(construction);
    }
    return inZone;
}

int Level::GetActivePitStopCount() const {
    // A bay that is switched off is still in pitStops but is not counted.
    const auto isOpen = [](const Ref<Pitstop>& bay) { return bay && bay->Object().IsActive(); };
    return static_cast<int>(std::ranges::count_if(pitStops, isOpen));
}

void Level::CompleteAll() {
    CompleteElements(Inactive::Include);
}

void Level::CompleteVisible() {
    CompleteElements(Inactive::Skip);
}

void Level::CompleteElements(Inactive inactive) {
    for (const Ref<LevelElement>& element : preloadedLevelElements) {
        // Include takes the switched-off elements too; Skip leaves their records as they are.
        if (element && (inactive == Inactive::Include || element->Object().IsActive())) {
            SaveAsComplete(*element, GameDataManager::I()->LevelSaveData());
        }
    }
    // RestartScene saves the changed records before it unloads, and the next boot loads them. It
    // comes after the loop so that all of them are in that save.
    GameManager::I()->RestartScene();
}

void Level::CheckElementList(std::vector<std::string>& problems) const {
    for (const auto& element : Object().GetComponentsInChildren<LevelElement>(Inactive::Include)) {
        const auto times = std::ranges::count(preloadedLevelElements, element);
        // Being listed twice is always reported, since the element would be started twice. Being
        // absent is reported only when ListRemainingElements will not run to add it.
        if (times > 1 || (times == 0 && !listRemainingElements)) {
            problems.push_back(
                fmt::format("{} is in preloadedLevelElements {} times", element->Object().Path(), times));
        }
    }
}

void Level::CheckElementIndices(std::vector<std::string>& problems) const {
    // Keyed by save list and index together: index 3 may appear once in each list, but not twice
    // in the same one.
    std::map<std::pair<SaveList, int>, std::string> holders;
    for (const Ref<ISavableElement>& element : Object().GetComponentsInChildren<ISavableElement>(Inactive::Include)) {
        // The savable interface is cast to a component to reach the object and its path.
        const std::string path = element.As<engine::Component>()->Object().Path();
        // emplace leaves an existing entry alone, so `first` is the earliest holder. Three
        // elements sharing an index give two reports, both naming that one.
        const auto [first, isNew] = holders.emplace(std::pair(element->SavedIn(), element->ElementIndex()), path);
        if (!isNew) {
            problems.push_back(
                fmt::format("{} and {} share the elementIndex {}", first->second, path, element->ElementIndex()));
        }
    }
}

}  // namespace Levels
