#pragma once
#include <vector>

#include "engine/math/vector.h"

/// The corners of a way for the player to walk, as someone looking at the screen would choose it: round everything
/// solid, and round racks and markers too where that costs little. When `to` lies inside something, it ends as near as
/// it can. Empty when there is no way.
std::vector<engine::Vec3> PlanRoute(engine::Vec3 from, engine::Vec3 to);
