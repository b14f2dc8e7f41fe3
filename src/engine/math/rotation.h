#pragma once
#include <glm/ext/quaternion_float.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as no rotation. `a * b` applies `b` first; `rotation * vector` turns a vector.
using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Degrees: roll about z first, then pitch about x (nose down), then yaw about y (toward +x).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns `Forward` to `direction`. A zero direction gives no rotation.
Quat LookRotation(Vec3 direction, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);

/// These take the shorter way round, and all but `SlerpUnclamped` clamp `t` to [0, 1].
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// Degrees in [0, 180].
float Angle(Quat a, Quat b);

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = One);

}  // namespace engine
