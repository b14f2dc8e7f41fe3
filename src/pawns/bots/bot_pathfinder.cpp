/*
 * Keeps one path for a bot and moves an index along it, raising one event when a path begins and
 * another when its end is reached. A path comes either from a search that answers through a
 * callback or from a ready list of points, and both end up in `Follow`. Each request first clears
 * the old state and raises the search number, so that a late result is ignored.
 */
#include "pawns/bots/bot_pathfinder.h"

#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfinder.h"
#include "pawns/pawn.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"

using engine::Vec3;

namespace {

/// A target this near needs no walk.
constexpr float AlreadyThereDistance = 3;

}  // namespace

void BotPathfinder::Describe(engine::Type<BotPathfinder>& type) {
    type.Base<PawnComponent>()
        .Field("onNewPoint", &BotPathfinder::onNewPoint)
        .Field("onReachedTargetPoint", &BotPathfinder::onReachedTargetPoint)
        .Field("togglePawnActions", &BotPathfinder::togglePawnActions)
        .State("targetPoint", &BotPathfinder::targetPoint)
        .State("currentPath", &BotPathfinder::currentPath);
}

void BotPathfinder::Setup() {
    PawnComponent::Setup();
    // Fetched once, so the level must already be the current one when this runs.
    pathfinder = Levels::LevelManager::I()->CurrentLevel()->Pathfinder();
}

void BotPathfinder::SetPoint(engine::Ref<NavMesh::NavPoint> point) {
    if (point) SetPoint(Object().Position(), point->Destination(), point);
}

void BotPathfinder::SetPoint(Vec3 start, Vec3 target, engine::Ref<NavMesh::NavPoint> navPoint) {
    // Comes before the new target is stored, because it wipes the same fields.
    ClearPath();
    targetNavPoint = navPoint;
    targetPoint = target;
    targetLookAtPoint = navPoint && navPoint->LookAtPoint() ? navPoint->LookAtPoint()->Position() : target;
    // The path is still empty here, so `OnFrame` does not raise this arrival again.
    if (engine::Distance(start, target) <= AlreadyThereDistance) return Arrive();

    // The number is copied when the search is asked for. If search 4 is running and another target
    // is set, `wantedSearch` becomes 5 and the result of 4 is dropped.
    const auto onFound = [this, search = wantedSearch](const WayPoints& path) {
        if (search == wantedSearch) Follow(path);
    };
    pathfinder->GetPathAsync(start, target, {this, onFound});
    AllowActions(false);
}

void BotPathfinder::SetPoints(WayPoints points) {
    ClearPath();
    if (points.empty()) return;
    targetPoint = points.back();
    targetLookAtPoint = targetPoint;
    Follow(std::move(points));
}

void BotPathfinder::ClearPath() {
    ++wantedSearch;
    currentPath.clear();
    pathIndex = 0;
    targetNavPoint = nullptr;
    targetPoint = engine::Zero;
    targetLookAtPoint.reset();
}

Vec3 BotPathfinder::GetCurrentPathNode() const {
    // After the last node is passed, the index equals the size until a new path comes or this one
    // is cleared. For a path of three nodes, index 3 is held to node 2 rather than reading past
    // the end.
    return IsPathNull() ? Object().Position() : currentPath[std::min(pathIndex, currentPath.size() - 1)];
}

void BotPathfinder::OnFrame() {
    if (IsPathNull()) return;
    // At most one node is passed in a frame, even if several lie within the tolerance, and the
    // arrival is raised in the frame after the last one was passed.
    if (pathIndex >= currentPath.size()) {
        Arrive();
    } else if (engine::Distance(Object().Position(), currentPath[pathIndex]) <= NODE_DETECTION_TOLERANCE) {
        ++pathIndex;
    }
}

void BotPathfinder::Follow(WayPoints path) {
    currentPath = std::move(path);
    pathIndex = 0;
    // Raised last, so that listeners already see the new path and its index.
    onNewPoint.Raise();
}

void BotPathfinder::Arrive() {
    AllowActions(true);
    onReachedTargetPoint.Raise();
}

void BotPathfinder::AllowActions(bool allowed) {
    if (const auto actions = GetPawn()->Actions(); actions && togglePawnActions) actions->SetEnabled(allowed);
}
