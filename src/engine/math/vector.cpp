/*
 * Gives vectors the operations that scalars have, and adds angles and bounding boxes. The 2D and
 * 3D versions share templates, and blending and smoothing rest on the scalar functions.
 */
#include "engine/math/vector.h"

#include <cmath>

#include <glm/vector_relational.hpp>

#include "engine/math/scalar.h"

namespace engine {
namespace {

template <class V>
V Unit(V v) {
    const float length = Length(v);
    // Anything within the tolerance becomes zero, so callers can test for that in place of meeting
    // NaN.
    return length > VectorTolerance ? v / length : V{};
}

template <class V>
V Limited(V v, float maxLength) {
    // Comparing squares spares the square root for vectors already short enough.
    return LengthSquared(v) > maxLength * maxLength ? Unit(v) * maxLength : v;
}

}  // namespace

Vec2 Normalized(Vec2 v) {
    return Unit(v);
}
Vec3 Normalized(Vec3 v) {
    return Unit(v);
}
Vec2 ClampLength(Vec2 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec3 ClampLength(Vec3 v, float maxLength) {
    return Limited(v, maxLength);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = Distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta) {
    Vec3 result;
    // Each axis is its own spring with its own part of `velocity`.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, delta);
    return result;
}

float Angle(Vec3 from, Vec3 to) {
    if (Approximately(from, Zero) || Approximately(to, Zero)) return 0;
    // Both arguments carry the product of the two lengths, which cancels, so neither vector needs
    // normalising. The result lies in [0, 180].
    return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // `Sign` counts zero as positive, so opposite vectors give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    Bounds moved{.center = matrix * Vec4(center, 1)};
    // Each matrix column is where one axis of the box goes. Adding their absolute values gives the
    // upright box around the turned one: a cube of side 2 turned 45 degrees about y becomes about
    // 2.83 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) moved.size += glm::abs(Vec3(matrix[axis])) * size[axis];
    return moved;
}

}  // namespace engine
