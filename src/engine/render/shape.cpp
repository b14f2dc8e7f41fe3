/*
 * Turns a shape read from data into a surface and the placements at which it is repeated. Validate
 * runs once the fields are read and rejects bad ones with a DataError, building the surface once
 * as a trial. Solid builds the points upright, turns them to the axis and then tapers them. Copies
 * works apart from that: it yields matrices and leaves the points alone.
 */
#include "engine/render/shape.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/render/model.h"
#include "engine/render/solids.h"

namespace engine {
namespace {

constexpr int MaxSlots = 8;

/// Scales and shifts each level of the solid by how high up it is.
void Taper(Surface& surface, Vec2 taper, Vec2 lean) {
    const Bounds bounds = BoundsOf(surface.points);
    // Something flat has no height to divide by, so it is neither tapered nor leant.
    if (bounds.size.y <= 0) return;
    for (auto& [position, normal] : surface.points) {
        const float height = (position.y - bounds.Min().y) / bounds.size.y;
        const Vec2 across{position.x, position.z};
        const Vec2 moved = across * LerpUnclamped(Vec2(1), taper, height) + lean * height;
        // How far the point shifts sideways for each unit of height. With no taper, a lean of 1
        // along x over a height of 2 gives 0.5, and the normal (1, 0, 0) becomes (1, -0.5, 0)
        // before normalizing: the wall now overhangs and faces down a little.
        const Vec2 slope = (across * (taper - 1.f) + lean) / bounds.size.y;
        position = {moved.x, position.y, moved.y};
        normal = Normalized(normal - Up * glm::dot(slope, Vec2(normal.x, normal.z)));
    }
}

// An empty name means y here, while SwapDepthWith leaves an outline along z for it.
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

// Validate allows just one kind, so the order of these tests decides nothing. A disc is built as a
// cylinder of no height; a group or a model has no surface of its own and gives an empty one.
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
    // Must precede the call to Solid below, which hands these counts to the builders.
    if (sides < 3 || bevelSteps < 1) throw DataError("a shape needs at least 3 sides and 1 bevel step");
    // Copies subtracts 'x' from each letter to get a matrix column, so any other letter would
    // index outside it.
    if (mirror.find_first_not_of("xyz") != std::string::npos) throw DataError("a mirror is made of x, y and z");
    if (scale.x * scale.y * scale.z == 0) throw DataError("a shape's scale cannot be 0");
    if (slot && (*slot < 0 || *slot >= MaxSlots)) throw DataError("there is no such slot");
    Solid();  // Throws on a bad axis or outline.
}

Surface Shape::Solid() const {
    const Vec3 top = AxisNamed(axis);
    Surface surface = outline.empty() ? Upright(*this) : solids::Extrusion(outline, depth, bevel);
    Transform(surface, outline.empty() ? TurnTo(top) : SwapDepthWith(axis));
    // Done after the turn, so it works up the y axis whatever `axis` says.
    Taper(surface, taper, lean);
    return surface;
}

// Fills a grid for each turn around the axis, then doubles the list for each mirror letter. With 4
// around, a repeat of (3, 1, 1) and a mirror of "xz" there are 12 copies, then 24, then 48. A 0 in
// `around` or `repeat` gives none.
std::vector<Shape::Copy> Shape::Copies(Vec3 centre) const {
    std::vector<Copy> copies;
    const Vec3 top = AxisNamed(axis);
    for (int turn = 0; turn < around; ++turn) {
        // Applied after the offset by `centre` and `step`, so a copy's distance from the axis
        // becomes the radius of its ring.
        const Mat4 ring = Compose(Zero, AngleAxis(360.f * turn / around, top));
        for (int x = 0; x < repeat.x; ++x)
            for (int y = 0; y < repeat.y; ++y)
                for (int z = 0; z < repeat.z; ++z)
                    copies.push_back(
                        {ring * Compose(centre + step * Vec3(x, y, z), rotation, scale), (turn + x + y + z) % 2 == 1});
    }
    for (const char letter : mirror) {
        Mat4 flip(1);
        flip[letter - 'x'] *= -1;
        // The count is taken first because the loop appends to the list it reads. Flipped copies
        // keep their `odd`, so both halves alternate alike.
        for (std::size_t i = 0, count = copies.size(); i < count; ++i)
            copies.push_back({flip * copies[i].placement, copies[i].odd});
    }
    return copies;
}

}  // namespace engine
