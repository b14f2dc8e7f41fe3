/*
 * Keeps the walkable flags of a `NodeGrid` in step with the physics world. Full and partial
 * updates both become a rectangle of nodes for `Bake`, which clears the rectangle and lets `Block`
 * mark the nodes under each obstacle found. Between `BeginSearch` and `EndSearch` the nodes may be
 * read by another thread, so rectangles are queued meanwhile and baked afterwards.
 */
#include "pawns/navigation/pathfind_grid.h"

#include "engine/data/type.h"
#include "engine/physics/physics.h"

using engine::Vec3;

void PathfindGrid::Describe(engine::Type<PathfindGrid>& type) {
    type.Field("obstacleMask", &PathfindGrid::obstacleMask)
        .Field("gridWorldSize", &PathfindGrid::gridWorldSize)
        .Field("gridOffset", &PathfindGrid::gridOffset)
        .Field("nodeRadius", &PathfindGrid::nodeRadius)
        .Action("UpdateNodes", &PathfindGrid::UpdateNodes);
}

engine::Event<>& PathfindGrid::OnBakeGrid() {
    static engine::PerRun<engine::Event<>> event;
    return *event;
}

engine::Event<Vec3, int>& PathfindGrid::OnBakeGridPart() {
    static engine::PerRun<engine::Event<Vec3, int>> event;
    return *event;
}

void PathfindGrid::OnCreate() {
    Generate();
    OnBakeGrid().Add(this, &PathfindGrid::UpdateNodes);
    OnBakeGridPart().Add(this, &PathfindGrid::UpdateGridPart);
}

void PathfindGrid::OnDisable() {
    OnBakeGrid().Remove(this);
    OnBakeGridPart().Remove(this);
}

void PathfindGrid::Generate() {
    // A new object rather than a change in place: a running search holds the old nodes and can
    // finish on them.
    grid = std::make_shared<NodeGrid>(Object().Position() + gridOffset, gridWorldSize, nodeRadius);
    UpdateNodes();
}

void PathfindGrid::UpdateNodes() {
    // For a grid without nodes the last corner is (-1, -1), which `Bake` takes as nothing to do.
    Bake({{0, 0}, grid->Size() - 1});
}

void PathfindGrid::UpdateGridPart(Vec3 position, int size) {
    if (!grid->Covers(position)) return;
    const GridCoordinates center = grid->CellAt(position);
    // A size of 2 covers 5 by 5 nodes. Corners beyond the grid are left for `Bake` to clip.
    Bake({center - size, center + size});
}

std::shared_ptr<NodeGrid> PathfindGrid::BeginSearch() {
    isBeingSearched = true;
    return grid;
}

void PathfindGrid::EndSearch() {
    // The flag has to drop first, or `Bake` would put each area straight back in the queue.
    isBeingSearched = false;
    for (const Area& area : std::exchange(pendingBakes, {})) Bake(area);
}

void PathfindGrid::ForEachNode(Area area, auto visit) {
    for (int x = area.first.x; x <= area.last.x; ++x) {
        for (int y = area.first.y; y <= area.last.y; ++y) visit(*grid->GetNodeByCoordinates({x, y}));
    }
}

/// Asks the physics world once and then marks the nodes under each obstacle. A query for each node would stall the
/// frame in which something is built.
void PathfindGrid::Bake(Area area) {
    if (isBeingSearched) return pendingBakes.push_back(area);

    // Clipping waits until the bake really runs, so a queued area is fitted to the grid of that
    // moment. An area from (-1, -1) to (3, 3) becomes (0, 0) to (3, 3).
    area = {glm::max(area.first, 0), glm::min(area.last, grid->Size() - 1)};
    if (area.first.x > area.last.x || area.first.y > area.last.y) return;
    // `Block` only ever clears the flag, so nodes freed by a removed obstacle become walkable
    // through this reset.
    ForEachNode(area, [](PathfindNode& node) { node.isWalkable = true; });

    // Widened by a radius because the corner nodes are centres, and their balls reach that much
    // further, up and down as well.
    const auto reach = engine::Bounds::Between(grid->GetNodeByCoordinates(area.first)->worldPosition - nodeRadius,
                                               grid->GetNodeByCoordinates(area.last)->worldPosition + nodeRadius);
    engine::ColliderList obstacles;
    engine::Physics::OverlapBox(reach.center, reach.Extents(), engine::NoRotation, obstacleMask, obstacles);
    for (const auto& obstacle : obstacles) Block(area, obstacle->WorldVolume());
}

void PathfindGrid::Block(Area area, const engine::Volume& obstacle) {
    const engine::Bounds bounds = obstacle.GetBounds();
    // The obstacle's bounds grow by a radius too, since a ball can touch it from a cell outside
    // them. The limits of `area` matter: nodes beyond it were not reset and keep their state.
    const Area nearby{glm::max(area.first, grid->CellAt(bounds.Min() - nodeRadius)),
                      glm::min(area.last, grid->CellAt(bounds.Max() + nodeRadius))};
    ForEachNode(nearby, [&](PathfindNode& node) {
        // Nodes already blocked by an earlier obstacle skip the costlier overlap test.
        if (node.isWalkable && obstacle.Overlaps(engine::Volume::Sphere(node.worldPosition, nodeRadius))) {
            node.isWalkable = false;
        }
    });
}
