/*
 * Turns a rectangle of the world into rows of square cells and answers which cell a position, a
 * neighbour or a way out of an obstacle leads to. The constructor fixes the geometry once; later
 * only the walkable flags and the search fields of the nodes change. Lookups from a position go
 * through `CellAt`, which clamps to the border, while lookups by coordinates give null outside the
 * grid.
 */
#include "pawns/navigation/node_grid.h"

#include <limits>
#include <unordered_set>

#include "engine/math/scalar.h"

using engine::Vec3;

void PathfindNode::InitializeCost() {
    isClosed = false;
    gCost = 0;
    hCost = 0;
    parentNode = nullptr;
}

NodeGrid::NodeGrid(Vec3 center, engine::Vec2 worldSize, float nodeRadius)
    : nodeRadius(nodeRadius),
      bottomLeft(center - Vec3(worldSize.x, 0, worldSize.y) / 2.f),
      topRight(center + Vec3(worldSize.x, 0, worldSize.y) / 2.f) {
    if (nodeRadius <= 0 || worldSize.x <= 0 || worldSize.y <= 0) return;

    // Sizes are rounded to whole cells. With a radius of 0.5 a width of 10.4 gives 10 columns,
    // centred at 0.5 to 9.5 from the corner; `Covers` still accepts the last 0.4, and `CellAt`
    // clamps it to column 9.
    const float diameter = 2 * nodeRadius;
    size = {engine::RoundToInt(worldSize.x / diameter), engine::RoundToInt(worldSize.y / diameter)};
    nodes.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int x = 0; x < size.x; ++x) {
        // `y` must run innermost, because `GetNodeByCoordinates` finds a node at `x * size.y + y`.
        for (int y = 0; y < size.y; ++y) {
            const Vec3 offset = Vec3(x, 0, y) * diameter + Vec3(nodeRadius, 0, nodeRadius);
            nodes.push_back({.worldPosition = bottomLeft + offset, .gridCoordinates = {x, y}});
        }
    }
}

bool NodeGrid::Covers(Vec3 position) const {
    return !nodes.empty() && position.x >= bottomLeft.x && position.x <= topRight.x && position.z >= bottomLeft.z &&
           position.z <= topRight.z;
}

GridCoordinates NodeGrid::CellAt(Vec3 position) const {
    const Vec3 steps = (position - bottomLeft) / (2 * nodeRadius);
    return {engine::Clamp(engine::FloorToInt(steps.x), 0, size.x - 1),
            engine::Clamp(engine::FloorToInt(steps.z), 0, size.y - 1)};
}

const PathfindNode* NodeGrid::GetClosestNodeFromWorldPosition(Vec3 position) const {
    return nodes.empty() ? nullptr : GetNodeByCoordinates(CellAt(position));
}

const PathfindNode* NodeGrid::GetClosestNeighbour(const PathfindNode& node) const {
    const PathfindNode* closest = nullptr;
    int least = std::numeric_limits<int>::max();
    for (const GridCoordinates& step : NeighbourSteps) {
        const PathfindNode* neighbour = GetNodeByCoordinates(node.gridCoordinates + step);
        // In whole steps, so that rounding cannot break a tie.
        const int distanceSquared = step.x * step.x + step.y * step.y;
        // The `<=` lets a later step win a tie.
        if (neighbour && distanceSquared <= least) {
            closest = neighbour;
            least = distanceSquared;
        }
    }
    return closest;
}

const PathfindNode* NodeGrid::GetClosestWalkableNode(const PathfindNode& node) const {
    if (node.isWalkable) return &node;

    std::unordered_set<const PathfindNode*> visited;
    // From the corner at the far end of both axes, the closest neighbour is the cell one step back
    // in `y`, whose own closest is that corner again. `visited` ends such a swing, and the answer
    // is then null.
    for (const PathfindNode* at = &node; at && visited.insert(at).second; at = GetClosestNeighbour(*at)) {
        for (const GridCoordinates& step : NeighbourSteps) {
            const PathfindNode* neighbour = GetNodeByCoordinates(at->gridCoordinates + step);
            if (neighbour && neighbour->isWalkable) return neighbour;
        }
    }
    return nullptr;
}
