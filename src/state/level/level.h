#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/level/level_data.h"
#include "state/level/level_overrides.h"
#include "state/level/zone_type.h"

class Construction;
class LevelElement;
class LevelZone;
class Pathfinder;
class PathfindGrid;
class Pawn;
class Pitstop;
class WorkerPointSetter;
class ResourceRewardedPickup;
enum class RewardedPickupType : int;
namespace engine {
class Spline;
}
namespace NavMesh {
class NavPoint;
}

namespace Levels {

/// The root of a level's world. It sets its elements up and answers who needs to find something in a zone.
/// The queries know what was under it at the level start, switched on or not, and answer in hierarchy order.
class Level : public engine::Component {
public:
    using NavPoints = std::vector<engine::Ref<NavMesh::NavPoint>>;
    using RewardedPickups = std::vector<engine::Ref<ResourceRewardedPickup>>;

    static void Describe(engine::Type<Level>& type);

    // Steps of the level start.
    void CreatePlayer();
    void Initialize();

    const engine::Asset<::Data::LevelData>& Data() const { return data; }
    const LevelOverrides& Overrides() const { return overrides; }
    engine::Ref<::Pathfinder> Pathfinder() const { return pathFinder; }
    engine::Ref<PathfindGrid> PathFindGrid() const { return pathFindGrid; }
    const std::vector<engine::Ref<engine::Spline>>& PedPaths() const { return pedPaths; }

    NavPoints GetAllNavPointsByZoneType(ZoneType type) const;
    NavPoints GetAllZoneResourceStorages(ZoneType zone) const;
    NavPoints GetAllZoneCraftingStations(ZoneType zone) const;
    engine::Ref<NavMesh::NavPoint> GetZoneTrashPoint(ZoneType zone) const;
    /// What the zone's active storages accept, each kind once.
    std::vector<engine::Asset<ResourceData>> GetAvailableZoneResources(ZoneType zone) const;

    /// Empty when the zone has none.
    engine::Ref<WorkerPointSetter> GetClientWaitPoint(ZoneType zone) const;

    engine::Ref<LevelZone> GetLevelZoneByType(ZoneType type) const;
    /// Those that are active now, in no particular order.
    std::vector<engine::Ref<Construction>> GetConstructionsByZoneType(ZoneType type) const;

    int GetActivePitStopCount() const;

    RewardedPickups GetRewardedPickupsByType(RewardedPickupType type, bool includeInactive) const;
    /// Those that are switched on and have an offer standing.
    RewardedPickups GetActiveRewardedPickupsByType(RewardedPickupType type) const;
    /// Among those that are switched on, with or without an offer.
    engine::Ref<ResourceRewardedPickup> GetClosestRewardedPickupByType(RewardedPickupType type, const Pawn& pawn) const;
    /// Whether any has an offer standing, switched on or not.
    bool IsActiveRewardedPickupByType(RewardedPickupType type) const;
    /// Has the one nearest to the player make its offer, if it may.
    void ActivateClosestRewardedPickupByType(RewardedPickupType type);
    /// Gives all standing offers the highest construction price among them. Without any such price they keep their own.
    void SyncActiveRewardPickupAmountByType(RewardedPickupType type) const;

    /// For the debug panel: saves every construction and saved interactable as complete, and restarts.
    void CompleteAll();
    /// The same for those that are active.
    void CompleteVisible();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ListRemainingElements();
    void ReadOverrides();
    void CompleteElements(engine::Inactive inactive);
    void CheckElementList(std::vector<std::string>& problems) const;
    void CheckElementIndices(std::vector<std::string>& problems) const;

    engine::Asset<::Data::LevelData> data;
    engine::Ref<engine::SceneObject> playerSpawnPosition;
    engine::Ref<PathfindGrid> pathFindGrid;
    engine::Ref<::Pathfinder> pathFinder;
    std::vector<engine::Ref<engine::Spline>> pedPaths;
    std::vector<engine::Ref<WorkerPointSetter>> clientWalkPoints;
    std::vector<engine::Ref<LevelElement>> preloadedLevelElements;  ///< In the order in which they are set up.
    /// Adds the other elements under the level to that list: first the holders, which constructions upgrade, then the
    /// rest. It also adds what is tagged "PedPath" or "ClientWaitPoint" to the two lists above it.
    bool listRemainingElements = false;

    LevelOverrides overrides;
    RewardedPickups rewardedPickups;
    float rewardSyncTimer = 0;
    NavPoints navPoints;
    std::vector<engine::Ref<Pitstop>> pitStops;
    std::vector<engine::Ref<LevelZone>> levelZones;
};

}  // namespace Levels
