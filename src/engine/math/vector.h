#pragma once
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// The world is left-handed: x right, y up, z forward. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

/// Shorter vectors have no direction, and nearer points are the same point.
inline constexpr float VectorTolerance = 1e-5f;

inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float LengthSquared(Vec2 v) {
    return glm::dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// Use this, not `==`, to compare vectors.
inline bool Approximately(Vec2 a, Vec2 b) {
    return LengthSquared(a - b) < VectorTolerance * VectorTolerance;
}
inline bool Approximately(Vec3 a, Vec3 b) {
    return LengthSquared(a - b) < VectorTolerance * VectorTolerance;
}

/// The vector's shadow on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

/// `t` is clamped to [0, 1]; `LerpUnclamped` is in scalar.h.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
/// Never overshoots.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// A critically damped spring; `velocity` carries its state from call to call.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float delta);

/// Degrees in [0, 180]; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
/// Degrees in [-180, 180]; about `Up`, positive is a turn to the right.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

struct Ray {
    Vec3 origin;
    Vec3 direction = Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.f, max - min}; }

    Vec3 Extents() const { return size / 2.f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    void Encapsulate(const Bounds& other);
    /// The bounds of this box after it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace engine
