#pragma once
#include <optional>

#include "pawns/navigation/path_search.h"
#include "pawns/pawn_component.h"

class Pathfinder;
namespace NavMesh {
class NavPoint;
}

/// Asks for a bot's paths, holds the current one and tells when its end is reached.
class BotPathfinder : public PawnComponent {
public:
    /// How near a way point counts as being there. Height counts too, so the grid must lie at the pawn's.
    static constexpr float NODE_DETECTION_TOLERANCE = 1.5f;

    static void Describe(engine::Type<BotPathfinder>& type);
    void Setup() override;

    /// Without a point, nothing changes.
    void SetPoint(engine::Ref<NavMesh::NavPoint> point);
    /// Drops the old path and searches for a new one; until that comes, the bot goes on as it was. A target close to
    /// `start` is arrived at inside this call, so listen first. A search that finds no route ends in an arrival too.
    void SetPoint(engine::Vec3 start, engine::Vec3 target, engine::Ref<NavMesh::NavPoint> navPoint = {});
    /// Walks straight from each point to the next.
    void SetPoints(WayPoints points);
    /// Also forgets a search that is still running. Raises nothing and does not stop the bot.
    void ClearPath();
    void SetLookAtPoint(engine::Vec3 point) { targetLookAtPoint = point; }

    bool IsPathNull() const { return currentPath.empty(); }
    /// The way point being walked to; the bot's own position when there is no path.
    engine::Vec3 GetCurrentPathNode() const;
    /// Zero when there is none.
    engine::Vec3 TargetPoint() const { return targetPoint; }
    engine::Ref<NavMesh::NavPoint> TargetNavPoint() const { return targetNavPoint; }
    std::optional<engine::Vec3> TargetLookAtPoint() const { return targetLookAtPoint; }

    engine::Event<> onNewPoint;
    /// Raised again every frame for as long as the finished path stays in place.
    engine::Event<> onReachedTargetPoint;

private:
    void OnFrame() override;

    void Follow(WayPoints path);
    void Arrive();
    void AllowActions(bool allowed);

    bool togglePawnActions = true;  ///< Keeps the pawn from touching things on its way.

    engine::Ref<Pathfinder> pathfinder;
    engine::Vec3 targetPoint;
    std::optional<engine::Vec3> targetLookAtPoint;
    engine::Ref<NavMesh::NavPoint> targetNavPoint;
    WayPoints currentPath;
    std::size_t pathIndex = 0;
    unsigned wantedSearch = 0;  ///< A result that carries another number has been overtaken.
};
