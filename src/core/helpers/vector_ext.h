#pragma once
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/platform/screen.h"

namespace VectorExt {

inline engine::Vec3 SetX(engine::Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}
inline engine::Vec3 SetY(engine::Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline engine::Vec3 SetZ(engine::Vec3 vector, float z) {
    return {vector.x, vector.y, z};
}

/// A point of the ground plane, at height `y`.
inline engine::Vec3 ToVector3_AsXZ(engine::Vec2 vector, float y = 0) {
    return {vector.x, y, vector.y};
}

/// Where `value` lies along the line from `a` (0) to `b` (1). Not a number when those are one point.
inline float InverseLerpUnclamped(engine::Vec3 a, engine::Vec3 b, engine::Vec3 value) {
    return engine::Dot(value - a, b - a) / engine::LengthSquared(b - a);
}
inline float InverseLerp(engine::Vec3 a, engine::Vec3 b, engine::Vec3 value) {
    return engine::Clamp01(InverseLerpUnclamped(a, b, value));
}

}  // namespace VectorExt

namespace VectorExtensions {

/// The edges are outside. Depth is ignored, so a point behind the camera can count as visible.
inline bool ScreenPositionIsVisible(engine::Vec2 pixels) {
    const engine::Vec2 screen = engine::Screen::Size();
    return pixels.x > 0 && pixels.x < screen.x && pixels.y > 0 && pixels.y < screen.y;
}
inline bool ScreenPositionIsVisible(engine::Vec3 pixels) {
    return ScreenPositionIsVisible(engine::Vec2(pixels));
}

/// Both ends are included.
inline float GetRandomBetweenXAndY(engine::Vec2 range) {
    return engine::Random::Shared().Range(range.x, range.y);
}

}  // namespace VectorExtensions
