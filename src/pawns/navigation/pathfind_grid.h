#pragma once
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "pawns/navigation/node_grid.h"

namespace engine {
struct Volume;
}

/// Knows where bots can walk: a flat grid along the world's axes, at the height of its object. A node is blocked when a
/// ball of `nodeRadius` there touches a collider or trigger of `obstacleMask`. It does not notice changes by itself.
class PathfindGrid : public engine::Component {
public:
    static void Describe(engine::Type<PathfindGrid>& type);

    /// Raise this when obstacles have come or gone. A grid that has once been disabled no longer listens.
    static engine::Event<>& OnBakeGrid();
    /// The same for the nodes within so many nodes of a position. One outside the grid is ignored.
    static engine::Event<engine::Vec3, int>& OnBakeGridPart();

    /// Lays out new nodes and tests them all.
    void Generate();
    /// During a search these two are put off until its end.
    void UpdateNodes();
    void UpdateGridPart(engine::Vec3 position, int size);

    const NodeGrid& Nodes() const { return *grid; }

    /// For the grid's one `Pathfinder`: lends the nodes to a search, which keeps them alive even if the grid goes.
    std::shared_ptr<NodeGrid> BeginSearch();
    void EndSearch();

private:
    /// A rectangle of nodes, both corners included.
    struct Area {
        GridCoordinates first;
        GridCoordinates last;
    };

    void OnCreate() override;
    void OnDisable() override;

    void Bake(Area area);
    void Block(Area area, const engine::Volume& obstacle);
    void ForEachNode(Area area, auto visit);

    engine::LayerMask obstacleMask;
    engine::Vec2 gridWorldSize;  ///< Along x and z.
    engine::Vec3 gridOffset;     ///< Of its centre from the object.
    float nodeRadius = 0.5f;

    std::shared_ptr<NodeGrid> grid = std::make_shared<NodeGrid>();
    bool isBeingSearched = false;
    std::vector<Area> pendingBakes;
};
