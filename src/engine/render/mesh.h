#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/gl.h"

namespace engine {

/// Laid out as the shaders read it.
struct Vertex {
    Vec3 position;
    /// Times 127. A zero normal glows; the fourth value is 127 on shapes that take the paint colour.
    std::array<std::int8_t, 4> normalAndPaint{};
    std::array<std::uint8_t, 4> color{};

    Vec3 Normal() const { return Vec3(normalAndPaint[0], normalAndPaint[1], normalAndPaint[2]) / 127.f; }
    bool TakesPaint() const { return normalAndPaint[3] != 0; }
    Vec4 Rgba() const { return Vec4(color[0], color[1], color[2], color[3]) / 255.f; }

    void SetNormal(Vec3 unit) {
        for (int i = 0; i < 3; ++i) normalAndPaint[i] = static_cast<std::int8_t>(unit[i] * 127);
    }
    void SetRgba(Vec4 rgba) {
        const Vec4 scaled = glm::clamp(rgba, 0.f, 1.f) * 255.f + 0.5f;
        for (int i = 0; i < 4; ++i) color[i] = static_cast<std::uint8_t>(scaled[i]);
    }
};

/// The shapes of a model that can be drawn together.
struct Mesh {
    int slot = 0;
    bool translucent = false;
    Bounds bounds;

    std::vector<Vertex> vertices;
    std::vector<Vec2> uvs;
    /// The triangles that cast shadows come first.
    std::vector<std::uint32_t> indices;
    std::size_t shadowIndexCount = 0;

    /// Filled when the mesh is first drawn as instances.
    mutable gl::Buffer vertexBuffer, uvBuffer, indexBuffer;
};

}  // namespace engine
