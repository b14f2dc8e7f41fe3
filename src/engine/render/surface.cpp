/*
 * Moves a surface in place; normals go by the inverse transpose, which keeps them square to their
 * faces under uneven scaling.
 */
#include "engine/render/surface.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

void Transform(Surface& surface, const Mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& [position, normal] : surface.points) {
        position = matrix * Vec4(position, 1);
        normal = Normalized(forNormals * normal);
    }
    // Reversing the whole list flips each triple: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
    if (glm::determinant(matrix) < 0) std::ranges::reverse(surface.indices);
}

}  // namespace engine
