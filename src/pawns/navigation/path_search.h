#pragma once
#include <vector>

#include "engine/math/vector.h"

class NodeGrid;

using WayPoints = std::vector<engine::Vec3>;

/// The shortest route by straight and diagonal steps, as its first step, each of its turns and its end. A blocked start
/// or end is moved to its closest walkable node. Empty when there is no route, or one of fewer than two steps.
///
/// It uses the nodes as scratch space, so nobody else may search or bake `grid` meanwhile. Any thread will do.
WayPoints GetPath(NodeGrid& grid, engine::Vec3 startPosition, engine::Vec3 endPosition);
