#pragma once
#include <cstdint>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// Bare triangles. Each is wound so that Cross(b - a, c - a) points outward.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

/// Moves its points and normals. A mirroring matrix leaves the faces looking outward.
void Transform(Surface& surface, const Mat4& matrix);

/// Of anything that has a `position`.
Bounds BoundsOf(const std::ranges::range auto& points) {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const auto& point : points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    return points.empty() ? Bounds{} : Bounds::Between(min, max);
}

}  // namespace engine
