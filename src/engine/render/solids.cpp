/*
 * Builds the triangles of basic solids from stacked rings of points. Round solids list a profile
 * beside the y axis, which Turn carries around it; boxes and extrusions hand their ring points
 * straight to AddRings. Every triangle passes through AddTriangle, which takes its winding from
 * the normals, so corners may be listed in either order but the normals must be right. Strips and
 * poles that shrink to nothing are dropped there too, which lets a zero bevel or a pointed tip
 * share the general code.
 */
#include "engine/render/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/data/json.h"
#include "engine/math/scalar.h"

namespace engine::solids {
namespace {

// Compared with cross products, so it bounds twice a triangle's area; Fill also uses it as slack
// for a corner that is straight but for rounding.
constexpr float NoArea = 1e-7f;
/// Corners of an outline that turn less than about 40 degrees are lit as one curved face.
constexpr float SmoothCornerCosine = 0.76f;

/// Winds the triangle to agree with its normals, and drops it when it has no area.
void AddTriangle(Surface& surface, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& points = surface.points;
    const Vec3 facing = Cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (Length(facing) < NoArea) return;
    if (Dot(facing, points[a].normal + points[b].normal + points[c].normal) < 0) std::swap(b, c);
    surface.indices.insert(surface.indices.end(), {a, b, c});
}

/// Adds `rows` closed rings of `columns` points and the skin between them.
template <typename PointAt>
void AddRings(Surface& surface, int rows, int columns, PointAt pointAt) {
    const auto first = static_cast<std::uint32_t>(surface.points.size());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) surface.points.push_back(pointAt(row, column));

    // The column wraps: with 12 columns, the quad after column 11 ends at column 0. Rows do not,
    // so a skin that closes on itself must end on the position it began with.
    const auto index = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddTriangle(surface, index(row, column), index(row, column + 1), index(row + 1, column + 1));
            AddTriangle(surface, index(row, column), index(row + 1, column + 1), index(row + 1, column));
        }
    }
}

/// A point of a profile to be turned about y: x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

Surface Turn(std::span<const ProfilePoint> profile, int sides) {
    Surface surface;
    AddRings(surface, static_cast<int>(profile.size()), sides, [&](int row, int column) {
        // The half step puts flats rather than corners on the axes: 4 sides start at 45 degrees
        // and give a square lying along x and z.
        const float angle = 2 * Pi * (column + 0.5f) / sides;
        const auto turned = [&](Vec2 v) { return Vec3{v.x * std::sin(angle), v.y, v.x * std::cos(angle)}; };
        return Surface::Point{turned(profile[row].position), turned(profile[row].normal)};
    });
    return surface;
}

/// Angles count upward from straight out.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 centre, float radius, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / steps);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({centre + normal * radius, normal});
    }
}

// 12 sides give 3 steps to a quarter arc; fewer than 12 still give 2.
int QuarterSteps(int sides) {
    return std::max(2, sides / 4);
}

/// Positive when the way a, b, c bends to the left.
float Bend(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(std::span<const Vec2> outline) {
    std::vector<Vec2> corners(outline.begin(), outline.end());
    float area = 0;
    // Sums twice the signed area of a fan from corner 0, where the parts outside a concave outline
    // cancel. The square (0,0), (0,1), (1,1), (1,0) gives -2 and is reversed.
    for (std::size_t i = 2; i < corners.size(); ++i) area += Bend(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);
    return corners;
}

/// Triangulates an anticlockwise outline by cutting off one empty corner at a time.
std::vector<std::uint32_t> Fill(std::span<const Vec2> corners) {
    std::vector<std::uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const std::size_t count = left.size();
        const std::uint32_t a = left[at % count], b = left[(at + 1) % count], c = left[(at + 2) % count];
        const auto inside = [&](std::uint32_t other) {
            const Vec2 p = corners[other];
            return other != a && other != b && other != c && Bend(corners[a], corners[b], p) >= 0 &&
                   Bend(corners[b], corners[c], p) >= 0 && Bend(corners[c], corners[a], p) >= 0;
        };
        // Corner b can go when it does not bend inward and no other remaining corner lies in or on
        // its triangle. A straight corner passes too; AddTriangle later drops its flat triangle.
        if (Bend(corners[a], corners[b], corners[c]) < -NoArea || std::ranges::any_of(left, inside)) {
            // Counts refusals in a row. More than a full round without a cut means that no corner
            // can go, and the loop would never end.
            if (++misses > count) throw DataError("the outline crosses itself");
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        std::erase(left, b);
        misses = 0;
    }
    return triangles;
}

// The right-hand side of the way: outward on an anticlockwise outline, and away from the axis on a
// profile that climbs. From (0,0) to (0,1) it is (1,0).
Vec2 Outward(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

}  // namespace

Surface Box(Vec3 size, float bevel, int steps) {
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // One step still leaves two rows and two columns at each corner, in one place but with
    // different normals, which keeps the edges hard.
    if (bevel <= 0) steps = 1;
    const Vec3 core = size / 2.f - Vec3{bevel, bevel, bevel};
    const int perCorner = steps + 1;
    const int rows = 2 * perCorner;
    const int columns = 4 * perCorner;

    // A sphere cut into eight octants, which are moved apart to the corners.
    Surface surface;
    AddRings(surface, rows, columns, [&](int row, int column) {
        const int half = row / perCorner;
        const int quarter = column / perCorner;
        // Taking off `half` repeats the angle where two octants meet: with 1 step the rows stand
        // at -90, 0, 0 and 90 degrees. The strip between equal angles is a flat side.
        const float pitch = (row - half - steps) * Pi / 2 / steps;
        const float yaw = (column - quarter) * Pi / 2 / steps;
        const Vec3 normal{std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
        const Vec3 corner{quarter < 2 ? core.x : -core.x, half == 1 ? core.y : -core.y,
                          quarter == 0 || quarter == 3 ? core.z : -core.z};
        return Surface::Point{corner + normal * bevel, normal};
    });
    // In the first and last ring the points of one corner coincide, so one from each corner is
    // enough to close the bottom and the top.
    for (const int first : {0, (rows - 1) * columns}) {
        AddTriangle(surface, first, first + perCorner, first + 2 * perCorner);
        AddTriangle(surface, first, first + 2 * perCorner, first + 3 * perCorner);
    }
    return surface;
}

Surface Plane(float width, float depth) {
    Surface surface;
    for (const float z : {-depth / 2, depth / 2})
        for (const float x : {-width / 2, width / 2}) surface.points.push_back({{x, 0, z}, {0, 1, 0}});
    AddTriangle(surface, 0, 1, 3);
    AddTriangle(surface, 0, 3, 2);
    return surface;
}

Surface Cylinder(float bottomRadius, float topRadius, float hole, float height, float bevel, int sides) {
    const Vec2 up{0, 1}, down{0, -1}, inward{-1, 0};
    if (height <= 0) return Turn(std::vector<ProfilePoint>{{{bottomRadius, 0}, up}, {{hole, 0}, up}}, sides);

    const Vec2 bottom{bottomRadius, -height / 2}, top{topRadius, height / 2};
    const Vec2 along = Normalized(top - bottom);
    const Vec2 side = Outward(bottom, top);
    // A bevel takes at most half the height and the width of the end face. For a bevel of 0.1,
    // height 1 and no hole, a radius of 0.5 keeps 0.1 while a tip of radius 0 gets none.
    const float lowBevel = std::clamp(bottomRadius - hole, 0.f, std::min(bevel, height / 2));
    const float highBevel = std::clamp(topRadius - hole, 0.f, std::min(bevel, height / 2));
    std::vector<ProfilePoint> profile{
        {{hole, bottom.y}, down},        {{bottomRadius - lowBevel, bottom.y}, down}, {bottom + along * lowBevel, side},
        {top - along * highBevel, side}, {{topRadius - highBevel, top.y}, up},        {{hole, top.y}, up}};
    // The inner wall runs downward, so that its last ring lands on the position of the first and
    // closes the skin.
    if (hole > 0) profile.insert(profile.end(), {{{hole, top.y}, inward}, {{hole, bottom.y}, inward}});
    return Turn(profile, sides);
}

Surface Capsule(float radius, float height, int sides) {
    // Half the length of the straight wall. Height 1 with radius 0.5 gives 0: the two middle rings
    // coincide and the strip between them is dropped.
    const float reach = std::max(0.f, height / 2 - radius);
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0, -reach}, radius, -Pi / 2, 0, QuarterSteps(sides));
    AddArc(profile, {0, reach}, radius, 0, Pi / 2, QuarterSteps(sides));
    return Turn(profile, sides);
}

Surface Dome(float radius, int sides) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, {0, 0}, radius, 0, Pi / 2, QuarterSteps(sides));
    return Turn(profile, sides);
}

Surface Torus(float radius, float thickness, int sides) {
    std::vector<ProfilePoint> profile;
    // The full turn ends on its starting position, which closes the tube.
    AddArc(profile, {radius, 0}, thickness / 2, 0, 2 * Pi, std::max(4, sides / 2));
    return Turn(profile, sides);
}

Surface Extrusion(std::span<const Vec2> outline, float depth, float bevel) {
    if (outline.size() < 3) throw DataError("an outline needs three corners");
    const std::vector<Vec2> corners = Anticlockwise(outline);
    const std::size_t count = corners.size();
    bevel = std::min(bevel, depth / 2);

    // Two rim points a corner, one for each edge that meets there.
    struct RimPoint {
        Vec2 outer, inner, normal;
    };
    std::vector<RimPoint> rim;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Outward(corners[(i + count - 1) % count], corners[i]);
        const Vec2 after = Outward(corners[i], corners[(i + 1) % count]);
        const Vec2 middle = Normalized(before + after);
        // Dividing by the cosine of half the turn moves both edges in by the whole bevel: a square
        // corner goes 1.41 times as far. The floor of 0.5 holds a sharp corner to twice the bevel.
        const Vec2 inner = corners[i] - middle * (bevel / std::max(glm::dot(middle, after), 0.5f));
        // A regular ten-sided outline turns 36 degrees a corner, cosine 0.81, and is lit as round;
        // an octagon turns 45, cosine 0.71, and keeps its edges.
        const bool smooth = glm::dot(before, after) > SmoothCornerCosine;
        rim.push_back({corners[i], inner, smooth ? middle : before});
        rim.push_back({corners[i], inner, smooth ? middle : after});
    }

    Surface surface;
    const int columns = static_cast<int>(rim.size());
    // Rows 0 and 3 are the rims of the caps, rows 1 and 2 the ends of the side wall; the strips
    // between cap and wall are the bevels.
    AddRings(surface, 4, columns, [&](int row, int column) -> Surface::Point {
        const auto& [outer, inner, normal] = rim[column];
        const float end = row < 2 ? -1.f : 1.f;
        if (row == 0 || row == 3) return {{inner.x, inner.y, end * depth / 2}, {0, 0, end}};
        return {{outer.x, outer.y, end * (depth / 2 - bevel)}, {normal.x, normal.y, 0}};
    });
    // Cut from the full outline but laid on the inner rims. Corner i owns columns 2i and 2i + 1,
    // hence the doubled indices below.
    const std::vector<std::uint32_t> cap = Fill(corners);
    for (const int first : {0, 3 * columns})
        for (std::size_t i = 0; i < cap.size(); i += 3)
            AddTriangle(surface, first + 2 * cap[i], first + 2 * cap[i + 1], first + 2 * cap[i + 2]);
    return surface;
}

}  // namespace engine::solids
