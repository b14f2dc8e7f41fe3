/*
 * Paints a picture of a model on the CPU, without perspective. `Paint` turns each triangle into
 * the camera's axes, lights its corners, fits them all to a square and has `Plate` fill them at
 * three times the size, then averages down. It uses a light of its own and `paint`, not the
 * world's light or a material, so the look comes from the model and the fields here.
 */
#include <limits>

#include "engine/data/type.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int SamplesPerSide = 3;
constexpr float FilledFraction = 0.96f;
constexpr float Infinite = std::numeric_limits<float>::max();

/// A vertex as the picture's camera sees it, lit, with a premultiplied colour.
struct Corner {
    Vec3 position;
    Vec4 color;
};

/// Just enough of a rasteriser to make icons where there is no GL.
class Plate {
public:
    explicit Plate(int size) : size(size), colors(size * size), depths(size * size, Infinite) {}

    void Fill(const Corner& a, const Corner& b, const Corner& c) {
        // Twice the signed area; the order of the corners makes it negative for faces turned to
        // the camera.
        const float area = Span(a.position, b.position, c.position);
        if (area >= 0) return;  // It faces away.
        // Clamped to the plate, so that `index` stays in range.
        const glm::ivec2 low = glm::max(glm::min(a.position, glm::min(b.position, c.position)), 0.f);
        const glm::ivec2 high = glm::min(glm::max(a.position, glm::max(b.position, c.position)), size - 1.f);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 at = Vec2(x, y) + 0.5f;
                // Dividing by the area, negative too, makes the weights positive inside the
                // triangle; they add up to 1.
                const Vec3 weights = Vec3(Span(at, b.position, c.position), Span(a.position, at, c.position),
                                          Span(a.position, b.position, at)) /
                                     area;
                const float depth = Dot(weights, {a.position.z, b.position.z, c.position.z});
                const int index = y * size + x;
                // An equal depth passes, so of two faces in one place the later is drawn on top.
                if (weights.x < 0 || weights.y < 0 || weights.z < 0 || depth > depths[index]) continue;
                const Vec4 color = a.color * weights.x + b.color * weights.y + c.color * weights.z;
                // The new colour already carries its alpha and is not scaled again: at 0.25, three
                // quarters of what was there stays.
                colors[index] = color + colors[index] * (1 - color.a);
                depths[index] = depth;
            }
        }
    }

    Pixels Reduced() const {
        Pixels pixels(size / SamplesPerSide, size / SamplesPerSide);
        constexpr int Samples = SamplesPerSide * SamplesPerSide;
        for (int y = 0; y < pixels.height; ++y) {
            for (int x = 0; x < pixels.width; ++x) {
                Vec4 sum;
                for (int i = 0; i < Samples; ++i)
                    sum += colors[(y * SamplesPerSide + i / SamplesPerSide) * size + x * SamplesPerSide +
                                  i % SamplesPerSide];
                pixels.Set(x, y, Color{sum.r, sum.g, sum.b, sum.a} * (1.f / Samples));
            }
        }
        return pixels;
    }

private:
    static float Span(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

    int size;
    std::vector<Vec4> colors;
    std::vector<float> depths;
};

void FitInto(std::vector<Corner>& corners, float size) {
    Vec3 min(Infinite), max(-Infinite);
    for (const Corner& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
    }
    // One scale for all axes keeps the proportions. On a plate of 192, the longer of width and
    // height becomes 184.32, leaving 3.84 at each side. The tolerance is for a model with no
    // extent.
    const float scale = size * FilledFraction / std::max({max.x - min.x, max.y - min.y, VectorTolerance});
    for (Corner& corner : corners) corner.position = (corner.position - (min + max) / 2.f) * scale + size / 2;
}

}  // namespace

void ModelPicture::Describe(Type<ModelPicture>& type) {
    type.Base<Texture>()
        .Field("model", &ModelPicture::model)
        .Field("view", &ModelPicture::view)
        .Field("paint", &ModelPicture::paint)
        .Field("size", &ModelPicture::size);
}

Pixels ModelPicture::Paint() const {
    const Quat toView = Inverse(Euler(view));
    const Light light{.sunAngles = {50, view.y + 35}};  // Over the camera's left shoulder.

    std::vector<Corner> corners;
    // Opaque meshes come first: a translucent one blends with what is already on the plate, and
    // its depth would keep out opaque faces behind it.
    for (const bool translucent : {false, true}) {
        for (const Mesh& mesh : model->Meshes()) {
            if (mesh.translucent != translucent) continue;
            for (const std::uint32_t index : mesh.indices) {
                const Vertex& vertex = mesh.vertices[index];
                Vec3 color = Vec3(vertex.Rgba()) * light.On(vertex.Normal());
                if (vertex.TakesPaint()) color *= Vec3(paint.r, paint.g, paint.b);
                // Clamped before the alpha goes in: 0.8 at alpha 0.5 is stored as 0.4.
                corners.push_back({toView * vertex.position, Vec4(glm::min(color, 1.f), 1) * vertex.Rgba().a});
            }
        }
    }

    FitInto(corners, size * SamplesPerSide);
    Plate plate(size * SamplesPerSide);
    // Indices come in whole triangles, so the corners do too.
    for (std::size_t i = 0; i < corners.size(); i += 3) plate.Fill(corners[i], corners[i + 1], corners[i + 2]);
    return plate.Reduced();
}

}  // namespace engine
