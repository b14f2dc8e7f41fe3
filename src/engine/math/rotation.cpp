/*
 * Builds, splits, blends and measures rotations, with angles in degrees. Vectors too short to
 * normalise become `Zero`, and the code answers them with `NoRotation` or a substitute axis where
 * a division would yield NaN. The blends normalise their result so that rounding does not build
 * up.
 */
#include "engine/math/rotation.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace engine {
namespace {

/// Any unit vector at right angles to the unit vector `v`.
Vec3 Perpendicular(Vec3 v) {
    // The helper vector must not be nearly parallel to `v`, or the cross product vanishes. The
    // sign makes straight up and straight down both give +x.
    return Normalized(Cross(std::abs(v.y) < 0.9f ? Up : Forward * -Sign(v.y), v));
}

/// Rounding must not turn an angle of 0 into one of 359.9999.
float WrapDegrees(float radians) {
    constexpr float Noise = 1e-4f;
    const float degrees = Degrees(radians);
    return std::abs(degrees) < Noise ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    constexpr float StraightUpOrDown = 1e-3f;
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Flat(forward));
    // `level` is never negative, so the pitch lies within 90 degrees of level before wrapping:
    // nose up by 30 is -30 and reads 330.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same line. All of the turn is
    // reported as yaw, read from the right axis because `forward` no longer shows a heading.
    if (level < StraightUpOrDown) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return Approximately(axis, Zero) ? NoRotation : glm::angleAxis(Radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Zero) return NoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // `direction` runs along `up`, so any level right axis will do.
    if (right == Zero) right = Perpendicular(forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Parallel and opposite vectors have no cross product. Opposite ones need a half turn about
    // some perpendicular; for parallel ones the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), Approximately(axis, Zero) ? Perpendicular(Normalized(from)) : axis);
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse for unit quaternions only.
    return glm::conjugate(rotation);
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // for the shorter way. `Sign` never returns 0, which would drop `to` altogether.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}
Quat SlerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, `t` is 1/3. The test for 0 prevents a division by zero
    // when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value picks the shorter turn, at most 180. `atan2` stays accurate near 0, where
    // an arc cosine would not.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
