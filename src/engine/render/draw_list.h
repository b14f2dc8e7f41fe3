#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct Mesh;
class Texture;
enum class ParticleShape;

/// One mesh of one renderer. It lasts from frame to frame, so that the batcher can tell what has not changed.
struct DrawItem {
    /// What an item's material comes to.
    struct Look {
        Color tint, paint;
        Vec3 emission;
        bool unlit = false;
        bool transparent = false;
        const Texture* texture = nullptr;
        Vec2 tiling;

        friend bool operator==(const Look&, const Look&) = default;
    };

    /// Notes how the item is to be drawn in this frame.
    void Update(const Mat4& newMatrix, const Look& newLook);

    const Mesh* mesh = nullptr;
    bool castsShadow = true;

    Mat4 matrix{0};
    Look look;
    Bounds bounds;
    bool mirrored = false;
    int unchangedFrames = 0;

    /// Where the batcher has put its vertices in world space: which filling of which pool (0 for none), and from where.
    std::uint64_t bakedInto = 0;
    std::uint32_t firstVertex = 0;
};

/// Particles, trails and lines, as quads that face one camera.
class EffectBuffer {
public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Color color;
    };
    /// The triangles that share a picture; null stands for the sheet of built-in shapes.
    struct Batch {
        const Texture* texture;
        std::vector<Vertex> vertices;
    };
    struct RibbonPoint {
        Vec3 position;
        float width;
        Color color;
    };

    /// The built-in shapes, side by side.
    static const Texture& ShapeSheet();

    /// Empties it, for a camera with these axes.
    void Begin(Vec3 cameraRight, Vec3 cameraUp);

    /// `texture`, when there is one, takes the place of `shape`. `angle` is in degrees.
    void AddSprite(Vec3 centre, float size, float angle, Color color, ParticleShape shape, const Texture* texture,
                   bool flat);
    void AddRibbon(std::span<const RibbonPoint> points, bool flat);

    std::span<const Batch> Batches() const { return batches; }

private:
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);

    Vec3 right, up;
    std::vector<Batch> batches;
};

/// What the renderers that one camera can see have to show.
struct DrawList {
    std::vector<DrawItem*> items;
    EffectBuffer effects;
};

}  // namespace engine
