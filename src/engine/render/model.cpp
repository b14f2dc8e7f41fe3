/*
 * Flattens a tree of shapes into a few meshes, one for each pair of material slot and translucency
 * in use. `Merger` walks the tree, passing down a placement and a `Finish`, and bakes colour,
 * shade, paint and glow into the vertices. `Model::Meshes` does this once and keeps the result,
 * which the other queries read. Changes to `shapes` or `grounded` after that first call do not
 * reach the meshes.
 */
#include "engine/render/model.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

/// A camera that looks down by 45 degrees or more never sees a face whose normal points further down than this.
constexpr float LowestVisibleNormal = -0.7f;
/// What stays below this height in a grounded model is a floor or a marking.
constexpr float LowestShadowCaster = 0.35f;

/// What a shape hands down to those inside it.
struct Finish {
    // Shade multiplies on the way down, so 0.5 inside 0.5 gives 0.25; the rest is replaced where
    // the shape sets its own. An odd copy takes `alternate` if there is one, else `color` as
    // usual.
    Finish With(const Shape& shape, bool odd) const {
        const std::optional<Color> own = odd && shape.alternate ? shape.alternate : shape.color;
        return {own.value_or(color),       shade * shape.shade,           shape.paint.value_or(paint),
                shape.glow.value_or(glow), shape.shadow.value_or(shadow), shape.slot.value_or(slot)};
    }

    Color color = White;
    float shade = 1;
    bool paint = false, glow = false, shadow = true;
    int slot = 0;
};

/// Spreads the texture over the face of `bounds` that the point's normal is nearest to.
Vec2 UvOf(const Surface::Point& point, const Bounds& bounds) {
    // The lower limit on the size keeps a flat shape from dividing by zero.
    const Vec3 at = (point.position - bounds.Min()) / glm::max(bounds.size, VectorTolerance);
    const Vec3 lean = glm::abs(point.normal);
    if (lean.y > lean.x && lean.y > lean.z) return {at.x, at.z};
    // One of two opposite sides is flipped, so that the texture reads the same way round from
    // outside on both.
    if (lean.x > lean.z) return {point.normal.x > 0 ? at.z : 1 - at.z, at.y};
    return {point.normal.z < 0 ? at.x : 1 - at.x, at.y};
}

class Merger {
public:
    explicit Merger(bool grounded) : grounded(grounded) {}

    void Add(std::span<const Shape> shapes, const Mat4& parent, const Finish& inherited) {
        for (const Shape& shape : shapes) {
            if (!shape.shown) continue;
            const Surface solid = shape.Solid();
            Surface posed = solid;
            Transform(posed, Compose(Zero, shape.rotation, shape.scale));
            // With `on`, the lowest point of the turned and scaled shape rests there: if it
            // reaches 0.5 below the shape's origin, the centre goes 0.5 above `on`.
            const Vec3 centre = shape.on ? *shape.on - Up * BoundsOf(posed.points).Min().y : shape.at;

            for (const auto& [placement, odd] : shape.Copies(centre)) {
                const Finish finish = inherited.With(shape, odd);
                // A nested model brings only its shapes: its own `grounded` is not looked at, and
                // the outer one rules.
                Add(shape.model ? shape.model->shapes : shape.group, parent * placement, finish);
                if (!solid.indices.empty()) AddSolid(solid, parent * placement, finish);
            }
        }
    }

    std::vector<Mesh> Finished() && {
        // `AddSolid` picks a mesh before it drops triangles, so one may have stayed empty.
        std::erase_if(meshes, [](const Mesh& mesh) { return mesh.indices.empty(); });
        for (Mesh& mesh : meshes) mesh.bounds = BoundsOf(mesh.vertices);
        return std::move(meshes);
    }

private:
    Mesh& MeshFor(int slot, bool translucent) {
        for (Mesh& mesh : meshes)
            if (mesh.slot == slot && mesh.translucent == translucent) return mesh;
        // May move the other meshes, so a reference from here holds only until the next call.
        return meshes.emplace_back(Mesh{.slot = slot, .translucent = translucent});
    }

    static Vertex MakeVertex(const Surface::Point& point, const Finish& finish) {
        Vertex vertex{point.position};
        // A glowing shape keeps the zero normal, which `Light::On` takes as full light.
        if (!finish.glow) vertex.SetNormal(point.normal);
        vertex.normalAndPaint[3] = finish.paint ? 127 : 0;
        vertex.SetRgba({Vec3(finish.color.r, finish.color.g, finish.color.b) * finish.shade, finish.color.a});
        return vertex;
    }

    void AddSolid(const Surface& solid, const Mat4& placement, const Finish& finish) {
        Surface placed = solid;
        Transform(placed, placement);
        Mesh& mesh = MeshFor(finish.slot, finish.color.a < 1);
        const Bounds ownBounds = BoundsOf(solid.points);

        // Only the points of the triangles that are kept become vertices.
        std::vector<std::optional<std::uint32_t>> vertexOf(placed.points.size());
        std::vector<std::uint32_t> indices;
        for (std::size_t first = 0; first < placed.indices.size(); first += 3) {
            const auto triangle = std::span(placed.indices).subspan(first, 3);
            const auto corner = [&](int i) { return placed.points[triangle[i]].position; };
            const Vec3 facing = glm::normalize(Cross(corner(1) - corner(0), corner(2) - corner(0)));
            // Judged after placement: a face that looks straight down has -1 and goes, a wall has
            // 0 and stays.
            if (grounded && facing.y < LowestVisibleNormal) continue;
            for (const std::uint32_t point : triangle) {
                if (!vertexOf[point]) {
                    // The index counts from the start of the merged mesh, so it is taken before
                    // the push.
                    vertexOf[point] = mesh.vertices.size();
                    mesh.vertices.push_back(MakeVertex(placed.points[point], finish));
                    // Measured on the unplaced solid, so the texture keeps to its face when the
                    // shape is turned or stretched.
                    mesh.uvs.push_back(UvOf(solid.points[point], ownBounds));
                }
                indices.push_back(*vertexOf[point]);
            }
        }

        const bool liesFlat = grounded && BoundsOf(placed.points).Max().y < LowestShadowCaster;
        const bool casts = finish.shadow && !mesh.translucent && !liesFlat;
        // Casters go in at the end of the front part: with 36 of 42 indices casting, 12 new ones
        // land at 36 and the count becomes 48.
        mesh.indices.insert(casts ? mesh.indices.begin() + mesh.shadowIndexCount : mesh.indices.end(), indices.begin(),
                            indices.end());
        if (casts) mesh.shadowIndexCount += indices.size();
    }

    bool grounded;
    std::vector<Mesh> meshes;
};

}  // namespace

void Model::Describe(Type<Model>& type) {
    type.Field("shapes", &Model::shapes).Field("grounded", &Model::grounded);
}

std::span<const Mesh> Model::Meshes() const {
    if (!meshes) {
        Merger merger(grounded);
        merger.Add(shapes, Mat4(1), {});
        meshes = std::make_shared<const std::vector<Mesh>>(std::move(merger).Finished());
    }
    return *meshes;
}

Bounds Model::LocalBounds() const {
    if (Meshes().empty()) return {};
    Bounds bounds = Meshes().front().bounds;
    for (const Mesh& mesh : Meshes()) bounds.Encapsulate(mesh.bounds);
    return bounds;
}

int Model::TriangleCount() const {
    std::size_t indices = 0;
    for (const Mesh& mesh : Meshes()) indices += mesh.indices.size();
    return static_cast<int>(indices / 3);
}

int Model::SlotCount() const {
    int count = 0;
    // The highest slot plus one, not a tally: a model that uses only slot 3 needs 4.
    for (const Mesh& mesh : Meshes()) count = std::max(count, mesh.slot + 1);
    return count;
}

}  // namespace engine
