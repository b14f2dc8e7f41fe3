/*
 * Tracks what changes about each mesh item from frame to frame, and turns sprites and ribbons into
 * textured triangles for one camera. An item that stays the same only counts frames, while a
 * change renews its derived values and drops its baked vertices. Effects start with the camera's
 * axes, and each quad then joins the batch of its texture. Quads without a texture use a sheet of
 * shapes that is painted in code.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Relies on `Ring` being the last shape; one added after it would get no cell.
constexpr int ShapeCount = static_cast<int>(ParticleShape::Ring) + 1;

class ShapeSheetTexture final : public Texture {
public:
    Pixels Paint() const override {
        Pixels pixels(Cell * ShapeCount, Cell);
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                // Samples at pixel centres, so a cell runs from -0.984 to 0.984. Dividing by
                // `Filled` then puts a shape's edge at 0.92 of the half cell.
                const Vec2 at = (Vec2(x % Cell, y) + 0.5f) * (2.f / Cell) - 1.f;
                pixels.Set(x, y, White * Coverage(static_cast<ParticleShape>(x / Cell), at / Filled));
            }
        }
        return pixels;
    }

private:
    static constexpr int Cell = 64;
    static constexpr float Filled = 0.92f;  ///< The rest keeps neighbours from bleeding in.

    /// `at` runs from -1 to 1.
    static float Coverage(ParticleShape shape, Vec2 at) {
        // Fades over 1/32 inside the edge, about a pixel: with an edge of 1, a distance of 1 gives
        // 0 and 0.969 gives 1.
        const auto within = [](float distance, float edge) { return Clamp01((edge - distance) * Cell / 2); };
        switch (shape) {
            case ParticleShape::Disc: return within(Length(at), 1);
            case ParticleShape::Glow: return glm::smoothstep(0.f, 1.f, 1 - Length(at));
            case ParticleShape::Square: return within(std::max(std::abs(at.x), std::abs(at.y)), 1);
            // A power below 1 pulls the sides in between four tips: the tips reach 1 along the
            // axes, but on the diagonal the edge is at x = y = 0.31.
            case ParticleShape::Star: return within(std::pow(std::abs(at.x), 0.6f) + std::pow(std::abs(at.y), 0.6f), 1);
            case ParticleShape::Ring: return within(std::abs(Length(at) - 0.9f), 0.1f);
        }
        return 0;
    }
};

Vec2 OnSheet(ParticleShape shape, Vec2 uv) {
    return {(static_cast<int>(shape) + uv.x) / ShapeCount, uv.y};
}

}  // namespace

void DrawItem::Update(const Mat4& newMatrix, const Look& newLook) {
    if (newMatrix == matrix && newLook == look) {
        // Stops at the largest int, as overflow would be undefined.
        unchangedFrames += unchangedFrames < std::numeric_limits<int>::max();
        return;
    }
    matrix = newMatrix;
    look = newLook;
    // `mesh` has to be set before the first change arrives here.
    bounds = mesh->bounds.Transformed(matrix);
    // A negative determinant means that the matrix flips the winding of triangles, as a scale of
    // (-1, 1, 1) does.
    mirrored = Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0;
    unchangedFrames = 0;
    bakedInto = 0;
}

const Texture& EffectBuffer::ShapeSheet() {
    static const ShapeSheetTexture sheet;
    return sheet;
}

void EffectBuffer::Begin(Vec3 cameraRight, Vec3 cameraUp) {
    right = cameraRight;
    up = cameraUp;
    batches.clear();
}

void EffectBuffer::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    auto batch = std::ranges::find(batches, texture, &Batch::texture);
    if (batch == batches.end()) batch = batches.insert(batch, {texture, {}});
    // Corners 1 and 2 are the shared diagonal, and both triangles wind the same way. A quad joins
    // its texture's earlier batch, so the order of calls across textures is not kept.
    for (const int corner : {0, 1, 2, 2, 1, 3}) batch->vertices.push_back(corners[corner]);
}

void EffectBuffer::AddSprite(Vec3 centre, float size, float angle, Color color, ParticleShape shape,
                             const Texture* texture, bool flat) {
    const Vec3 x = flat ? Right : right, y = flat ? Forward : up;
    const float cosine = std::cos(Radians(angle)) * size, sine = std::sin(Radians(angle)) * size;
    const auto corner = [&](float u, float v) {
        // `size` is the full side: at angle 0 and size 2, corner (0, 0) lies one unit left of the
        // centre and one below.
        return Vertex{centre + (x * cosine + y * sine) * (u - 0.5f) + (y * cosine - x * sine) * (v - 0.5f),
                      texture ? Vec2(u, v) : OnSheet(shape, {u, v}), color};
    };
    AddQuad(texture, {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)});
}

void EffectBuffer::AddRibbon(std::span<const RibbonPoint> points, bool flat) {
    const Vec3 normal = flat ? Up : Cross(right, up);
    const auto edge = [&](std::size_t i, float side) {
        // The direction runs from the previous point to the next, or stops at the point itself at
        // either end. Quads that meet at a point thus share the same edge and leave no gap.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        return Vertex{points[i].position + Normalized(Cross(along, normal)) * points[i].width * (side - 0.5f),
                      OnSheet(ParticleShape::Square, {0.5f, side}), points[i].color};
    };
    // Fewer than two points add nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
        AddQuad(nullptr, {edge(i - 1, 0), edge(i, 0), edge(i - 1, 1), edge(i, 1)});
}

}  // namespace engine
