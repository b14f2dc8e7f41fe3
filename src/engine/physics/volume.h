#pragma once
#include <optional>

#include "engine/math/rotation.h"

namespace engine {

/// Where a ray meets a surface.
struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

/// A box, sphere or capsule somewhere in space. All three are a box-shaped core grown by a radius: a sphere's core is a
/// point and a capsule's a stretch of its own y axis, so that one piece of geometry serves every pair of shapes.
struct Volume {
    enum class Shape { Box, Sphere, Capsule };

    static Volume Box(Vec3 center, Vec3 halfSize, Quat rotation = NoRotation);
    static Volume Sphere(Vec3 center, float radius);
    /// Between the centres of its two caps.
    static Volume Capsule(Vec3 from, Vec3 to, float radius);

    /// The same volume in a frame that stands at `position`, turned by `turn`.
    Volume Placed(Vec3 position, Quat turn) const;
    Bounds GetBounds() const;
    float CubicSize() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Touching counts.
    bool Overlaps(const Volume& other) const;
    /// `ray.direction` has length 1. A ray that starts inside hits nothing.
    std::optional<SurfaceHit> Raycast(const Ray& ray) const;

    /// Exactly the same figures. A volume placed again where it was compares equal.
    bool operator==(const Volume& other) const = default;
    /// These two forgive the rounding of a trip through world space.
    bool HasSizeOf(const Volume& other) const;
    bool HasPoseOf(const Volume& other) const;

    Shape shape = Shape::Box;
    Vec3 center;
    Quat rotation = NoRotation;
    Vec3 core;  ///< Half the core's size.
    float radius = 0;
};

}  // namespace engine
