#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/math/vector.h"

/// Whole steps along the world's x (`x`) and z (`y`) axes.
using GridCoordinates = glm::ivec2;

/// One cell of the walk grid.
struct PathfindNode {
    engine::Vec3 worldPosition;  ///< The cell's centre.
    GridCoordinates gridCoordinates;
    bool isWalkable = true;

    // The rest belongs to the running search.

    bool isClosed = false;
    int gCost = 0;  ///< From the start.
    int hCost = 0;  ///< To the target, if nothing is in the way.
    int heapIndex = 0;
    const PathfindNode* parentNode = nullptr;

    int FCost() const { return gCost + hCost; }
    void InitializeCost();

    /// Positive when this node is the more promising one.
    int CompareTo(const PathfindNode& other) const {
        return FCost() != other.FCost() ? other.FCost() - FCost() : other.hCost - hCost;
    }
    int HeapIndex() const { return heapIndex; }
    void SetHeapIndex(int index) { heapIndex = index; }
};

/// The nodes of the walk grid and their geometry. It knows nothing of the scene, so the search thread may use it.
class NodeGrid {
public:
    /// The order in which a node's neighbours are looked at, which decides between routes of equal length.
    static constexpr std::array<GridCoordinates, 8> NeighbourSteps{
        {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

    NodeGrid() = default;
    /// Every node is walkable to begin with. A size or radius that is not positive gives no nodes.
    NodeGrid(engine::Vec3 center, engine::Vec2 worldSize, float nodeRadius);

    GridCoordinates Size() const { return size; }
    int GridNodeCount() const { return static_cast<int>(nodes.size()); }
    engine::Vec3 GetWorldBottomLeft() const { return bottomLeft; }
    engine::Vec3 GetWorldTopRight() const { return topRight; }

    /// Whether there are nodes and the position lies over the grid's rectangle, border included.
    bool Covers(engine::Vec3 position) const;
    /// The cell that holds the position, or the nearest one. The grid must have nodes.
    GridCoordinates CellAt(engine::Vec3 position) const;

    /// These give null when there is no such node.
    const PathfindNode* GetNodeByCoordinates(GridCoordinates cell) const {
        const bool isInside = cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y;
        return isInside ? &nodes[cell.x * size.y + cell.y] : nullptr;
    }
    PathfindNode* GetNodeByCoordinates(GridCoordinates cell) {
        return const_cast<PathfindNode*>(std::as_const(*this).GetNodeByCoordinates(cell));
    }
    /// Walkable or not.
    const PathfindNode* GetClosestNodeFromWorldPosition(engine::Vec3 position) const;
    /// Of equally near neighbours the last, which is the one toward +x if there is one.
    const PathfindNode* GetClosestNeighbour(const PathfindNode& node) const;
    /// The node itself or a neighbour; failing that it goes on from the closest neighbour. So a point deep inside an
    /// obstacle comes out on the obstacle's +x side, however near the other sides are.
    const PathfindNode* GetClosestWalkableNode(const PathfindNode& node) const;

private:
    std::vector<PathfindNode> nodes;  ///< Column by column.
    GridCoordinates size{0, 0};
    float nodeRadius = 0;
    engine::Vec3 bottomLeft;
    engine::Vec3 topRight;
};
