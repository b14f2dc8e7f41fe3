/*
 * Finds a route with A* over the walk grid and reduces it to its turning points. `GetPath` first
 * moves both ends to walkable nodes, then a `Search` spreads out from the start, keeping costs and
 * parents in the nodes themselves, and `Simplify` turns the chain of nodes into world positions.
 * The search relies on finding the nodes' costs, parents and closed flags cleared, and clears
 * those it touched when it is destroyed.
 */
#include "pawns/navigation/path_search.h"

#include <algorithm>

#include "core/helpers/heap.h"
#include "pawns/navigation/node_grid.h"

namespace {

// A diagonal is about 1.41 times as long as a straight step, so 10 and 14 keep that ratio in whole
// numbers.
constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

using Route = std::vector<const PathfindNode*>;

// The cheapest way over open ground: go diagonally until level, then straight. Cells 5 and 2 apart
// cost 14 * 2 + 10 * 3 = 58. It serves both as the price of a single step and as the estimate to
// the target, which therefore never exceeds the real cost.
int CostBetween(const PathfindNode& a, const PathfindNode& b) {
    const GridCoordinates apart = glm::abs(a.gridCoordinates - b.gridCoordinates);
    const auto [shorter, longer] = std::minmax(apart.x, apart.y);
    return DiagonalCost * shorter + StraightCost * (longer - shorter);
}

/// One run of A*. It cleans up only the nodes that it reached, so a short route is cheap on a large grid.
class Search {
public:
    Search(NodeGrid& grid, const PathfindNode& target) : grid(grid), target(target), open(grid.GridNodeCount()) {}
    Search(const Search&) = delete;
    ~Search() {
        for (PathfindNode* node : reached) node->InitializeCost();
    }

    /// From the start's successor to the target.
    Route From(PathfindNode& start) {
        Open(start);
        while (open.Count() > 0) {
            PathfindNode& current = open.RemoveFirst();
            if (&current == &target) return Retrace();
            // A closed node is not offered again: with this estimate, its cost is already the
            // least when it leaves the heap.
            current.isClosed = true;
            for (const GridCoordinates& step : NodeGrid::NeighbourSteps) {
                PathfindNode* neighbour = grid.GetNodeByCoordinates(current.gridCoordinates + step);
                if (neighbour && neighbour->isWalkable && !neighbour->isClosed) Offer(*neighbour, current);
            }
        }
        return {};
    }

private:
    void Open(PathfindNode& node) {
        reached.push_back(&node);
        open.Add(node);
    }

    void Offer(PathfindNode& node, const PathfindNode& via) {
        const int cost = via.gCost + CostBetween(via, node);
        const bool isOpen = open.Contains(node);
        // An equally cheap way does not replace the first one found, so the order of
        // `NeighbourSteps` counts here.
        if (isOpen && cost >= node.gCost) return;

        // The costs must be set before the node enters or moves in the heap, which orders nodes by
        // them.
        node.gCost = cost;
        node.hCost = CostBetween(node, target);
        node.parentNode = &via;
        if (isOpen) {
            open.UpdateItem(node);
        } else {
            Open(node);
        }
    }

    Route Retrace() const {
        Route route;
        // The start is the one reached node without a parent, so the walk back stops there and
        // leaves it out. If start and target are the same node, the route is empty.
        for (const PathfindNode* node = &target; node->parentNode; node = node->parentNode) route.push_back(node);
        std::ranges::reverse(route);
        return route;
    }

    NodeGrid& grid;
    const PathfindNode& target;
    Heap<PathfindNode> open;
    std::vector<PathfindNode*> reached;
};

WayPoints Simplify(const Route& route) {
    if (route.size() < 2) return {};

    WayPoints points;
    // No step is (0, 0), so the first node is always kept. The cells (1,0), (2,0), (3,0), (4,1)
    // give (1,0), (3,0) and (4,1).
    GridCoordinates heading{0, 0};
    for (std::size_t i = 1; i < route.size(); ++i) {
        const GridCoordinates step = route[i]->gridCoordinates - route[i - 1]->gridCoordinates;
        if (step != heading) points.push_back(route[i - 1]->worldPosition);
        heading = step;
    }
    points.push_back(route.back()->worldPosition);
    return points;
}

PathfindNode* WalkableNodeNear(NodeGrid& grid, engine::Vec3 position) {
    const PathfindNode* node = grid.GetClosestNodeFromWorldPosition(position);
    if (node) node = grid.GetClosestWalkableNode(*node);
    // The lookups give const nodes; asking the grid again by coordinates yields the one that the
    // search may write to.
    return node ? grid.GetNodeByCoordinates(node->gridCoordinates) : nullptr;
}

}  // namespace

WayPoints GetPath(NodeGrid& grid, engine::Vec3 startPosition, engine::Vec3 endPosition) {
    PathfindNode* start = WalkableNodeNear(grid, startPosition);
    const PathfindNode* target = WalkableNodeNear(grid, endPosition);
    if (!start || !target) return {};
    return Simplify(Search(grid, *target).From(*start));
}
