#include "engine/render/model.h"

#include <algorithm>
#include <limits>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "engine/data/type.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh.h"
#include "engine/render/solids.h"

namespace engine {
namespace {

constexpr int MaxSlots = 8;
/// A camera that looks down by 45 degrees or more never sees a face whose normal points further down than this.
constexpr float LowestVisibleNormal = -0.7f;
/// What stays below this height in a grounded model is a floor or a marking.
constexpr float LowestShadowCaster = 0.35f;

Bounds BoundsOf(const std::ranges::range auto& points) {
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const auto& point : points) {
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    return points.empty() ? Bounds{} : Bounds::Between(min, max);
}

void Transform(Surface& surface, const Mat4& matrix) {
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& [position, normal] : surface.points) {
        position = matrix * Vec4(position, 1);
        normal = Normalized(forNormals * normal);
    }
    if (glm::determinant(matrix) < 0) std::ranges::reverse(surface.indices);
}

/// Scales and shifts each level of the solid by how high up it is.
void Taper(Surface& surface, Vec2 taper, Vec2 lean) {
    const Bounds bounds = BoundsOf(surface.points);
    if (bounds.size.y <= 0) return;
    for (auto& [position, normal] : surface.points) {
        const float height = (position.y - bounds.Min().y) / bounds.size.y;
        const Vec2 across{position.x, position.z};
        const Vec2 moved = across * LerpUnclamped(Vec2(1), taper, height) + lean * height;
        const Vec2 slope = (across * (taper - 1.f) + lean) / bounds.size.y;
        position = {moved.x, position.y, moved.y};
        normal = Normalized(normal - Up * glm::dot(slope, Vec2(normal.x, normal.z)));
    }
}

Vec3 AxisNamed(std::string_view name) {
    if (name.empty() || name == "y") return Up;
    if (name == "x" || name == "-x") return name == "x" ? Right : -Right;
    if (name == "z" || name == "-z") return name == "z" ? Forward : -Forward;
    throw DataError("an axis is x, y, z, -x or -z");
}

/// Takes y, along which solids are built, to `axis`.
Mat4 TurnTo(Vec3 axis) {
    return Compose(Zero, Euler(90 * axis.z, 0, -90 * axis.x));
}

/// Takes z, along which outlines are extruded, to the axis and leaves the other two in their order of reading.
Mat4 SwapDepthWith(std::string_view axis) {
    Mat4 swap(1);
    if (axis == "x") std::swap(swap[0], swap[2]);
    if (axis == "y") std::swap(swap[1], swap[2]);
    return swap;
}

Surface Upright(const Shape& shape) {
    const int sides = shape.sides;
    if (shape.box) return solids::Box(*shape.box, shape.bevel, shape.bevelSteps);
    if (shape.plane) return solids::Plane(shape.plane->x, shape.plane->y);
    if (shape.disc) return solids::Cylinder(*shape.disc, *shape.disc, shape.hole, 0, 0, sides);
    if (const auto& size = shape.cylinder)
        return solids::Cylinder(size->x, size->x, shape.hole, size->y, shape.bevel, sides);
    if (const auto& size = shape.cone)
        return solids::Cylinder(size->x, size->y, shape.hole, size->z, shape.bevel, sides);
    if (shape.sphere) return solids::Capsule(*shape.sphere, 0, sides);
    if (shape.capsule) return solids::Capsule(shape.capsule->x, shape.capsule->y, sides);
    if (shape.dome) return solids::Dome(*shape.dome, sides);
    if (shape.torus) return solids::Torus(shape.torus->x, shape.torus->y, sides);
    return {};
}

struct Copy {
    Mat4 placement;
    bool odd;
};

/// Where the shape's repeats, ring and mirror images go, given where the first one does.
std::vector<Copy> CopiesOf(const Shape& shape, Vec3 centre) {
    std::vector<Copy> copies;
    const Vec3 axis = AxisNamed(shape.axis);
    for (int turn = 0; turn < shape.around; ++turn) {
        const Mat4 ring = Compose(Zero, AngleAxis(360.f * turn / shape.around, axis));
        for (int x = 0; x < shape.repeat.x; ++x)
            for (int y = 0; y < shape.repeat.y; ++y)
                for (int z = 0; z < shape.repeat.z; ++z)
                    copies.push_back({ring * Compose(centre + shape.step * Vec3(x, y, z), shape.rotation, shape.scale),
                                      (turn + x + y + z) % 2 == 1});
    }
    for (const char letter : shape.mirror) {
        Mat4 flip(1);
        flip[letter - 'x'] *= -1;
        for (std::size_t i = 0, count = copies.size(); i < count; ++i)
            copies.push_back({flip * copies[i].placement, copies[i].odd});
    }
    return copies;
}

/// What a shape hands down to those inside it.
struct Finish {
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
    const Vec3 at = (point.position - bounds.Min()) / glm::max(bounds.size, VectorTolerance);
    const Vec3 lean = glm::abs(point.normal);
    if (lean.y > lean.x && lean.y > lean.z) return {at.x, at.z};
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
            const Vec3 centre = shape.on ? *shape.on - Up * BoundsOf(posed.points).Min().y : shape.at;

            for (const auto& [placement, odd] : CopiesOf(shape, centre)) {
                const Finish finish = inherited.With(shape, odd);
                Add(shape.model ? shape.model->shapes : shape.group, parent * placement, finish);
                if (!solid.indices.empty()) AddSolid(solid, parent * placement, finish);
            }
        }
    }

    std::vector<Mesh> Finished() && {
        std::erase_if(meshes, [](const Mesh& mesh) { return mesh.indices.empty(); });
        for (Mesh& mesh : meshes) mesh.bounds = BoundsOf(mesh.vertices);
        return std::move(meshes);
    }

private:
    Mesh& MeshFor(int slot, bool translucent) {
        for (Mesh& mesh : meshes)
            if (mesh.slot == slot && mesh.translucent == translucent) return mesh;
        return meshes.emplace_back(Mesh{.slot = slot, .translucent = translucent});
    }

    static Vertex MakeVertex(const Surface::Point& point, const Finish& finish) {
        Vertex vertex{point.position};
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
            if (grounded && facing.y < LowestVisibleNormal) continue;
            for (const std::uint32_t point : triangle) {
                if (!vertexOf[point]) {
                    vertexOf[point] = mesh.vertices.size();
                    mesh.vertices.push_back(MakeVertex(placed.points[point], finish));
                    mesh.uvs.push_back(UvOf(solid.points[point], ownBounds));
                }
                indices.push_back(*vertexOf[point]);
            }
        }

        const bool liesFlat = grounded && BoundsOf(placed.points).Max().y < LowestShadowCaster;
        const bool casts = finish.shadow && !mesh.translucent && !liesFlat;
        mesh.indices.insert(casts ? mesh.indices.begin() + mesh.shadowIndexCount : mesh.indices.end(), indices.begin(),
                            indices.end());
        if (casts) mesh.shadowIndexCount += indices.size();
    }

    bool grounded;
    std::vector<Mesh> meshes;
};

}  // namespace

void Shape::Describe(Type<Shape>& type) {
    type.Field("box", &Shape::box)
        .Field("cone", &Shape::cone)
        .Field("plane", &Shape::plane)
        .Field("cylinder", &Shape::cylinder)
        .Field("capsule", &Shape::capsule)
        .Field("torus", &Shape::torus)
        .Field("disc", &Shape::disc)
        .Field("sphere", &Shape::sphere)
        .Field("dome", &Shape::dome)
        .Field("outline", &Shape::outline)
        .Field("group", &Shape::group)
        .Field("model", &Shape::model)
        .Field("bevel", &Shape::bevel)
        .Field("bevelSteps", &Shape::bevelSteps)
        .Field("sides", &Shape::sides)
        .Field("hole", &Shape::hole)
        .Field("depth", &Shape::depth)
        .Field("axis", &Shape::axis)
        .Field("taper", &Shape::taper)
        .Field("lean", &Shape::lean)
        .Field("at", &Shape::at)
        .Field("on", &Shape::on)
        .Field("rotation", &Shape::rotation)
        .Field("scale", &Shape::scale)
        .Field("repeat", &Shape::repeat)
        .Field("step", &Shape::step)
        .Field("around", &Shape::around)
        .Field("mirror", &Shape::mirror)
        .Field("color", &Shape::color)
        .Field("alternate", &Shape::alternate)
        .Field("paint", &Shape::paint)
        .Field("glow", &Shape::glow)
        .Field("shadow", &Shape::shadow)
        .Field("slot", &Shape::slot)
        .Field("shade", &Shape::shade)
        .Field("shown", &Shape::shown)
        .AfterRead(&Shape::Validate);
}

void Shape::Validate() {
    const bool kinds[]{!!box,  !!cone,   !!plane, !!cylinder,       !!capsule,      !!torus,
                       !!disc, !!sphere, !!dome,  !outline.empty(), !group.empty(), !!model};
    if (std::ranges::count(kinds, true) != 1) throw DataError("a shape is exactly one solid, group or model");
    if (sides < 3 || bevelSteps < 1) throw DataError("a shape needs at least 3 sides and 1 bevel step");
    if (mirror.find_first_not_of("xyz") != std::string::npos) throw DataError("a mirror is made of x, y and z");
    if (scale.x * scale.y * scale.z == 0) throw DataError("a shape's scale cannot be 0");
    if (slot && (*slot < 0 || *slot >= MaxSlots)) throw DataError("there is no such slot");
    Solid();  // Throws on a bad axis or outline.
}

Surface Shape::Solid() const {
    const Vec3 top = AxisNamed(axis);
    Surface surface = outline.empty() ? Upright(*this) : solids::Extrusion(outline, depth, bevel);
    Transform(surface, outline.empty() ? TurnTo(top) : SwapDepthWith(axis));
    Taper(surface, taper, lean);
    return surface;
}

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
    for (const Mesh& mesh : Meshes()) count = std::max(count, mesh.slot + 1);
    return count;
}

}  // namespace engine
