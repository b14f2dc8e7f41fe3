/*
 * Answers questions of distance, overlap and ray hits for boxes, spheres and capsules. Points and
 * rays are turned into the volume's own frame, where the core is a box along the axes around the
 * origin, and the results are turned back. Overlaps compares the distance between two cores with
 * the sum of the radii, and tries cheap bounds before Bullet's search. Raycast needs surfaces and
 * not cores, so it has one routine for boxes and another for the two round shapes.
 */
#include "engine/physics/volume.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/math/scalar.h"

namespace engine {
namespace {

/// Lengths and angles that differ by less than this are the same.
constexpr float Slack = 1e-3f;
/// Two shapes nearer than this to touching are left to the exact search. Farther in or out, a cheaper bound is sure of
/// what it would answer.
constexpr float SureMargin = 1e-2f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

// In the volume's frame the nearest point is a clamp on each axis: with a core of (1, 2, 3), the
// local point (5, 0, -4) becomes (1, 0, -3). A sphere's core is zero, so the answer is its centre.
Vec3 ClosestCorePoint(const Volume& volume, Vec3 point) {
    const Vec3 local = Inverse(volume.rotation) * (point - volume.center);
    return volume.center + volume.rotation * glm::clamp(local, -volume.core, volume.core);
}

float CoreDistance(const Volume& a, const Volume& b) {
    if (a.shape == Volume::Shape::Sphere) return Distance(a.center, ClosestCorePoint(b, a.center));
    // The swapped call has the sphere first and returns at the line above, so this recurses only
    // once.
    if (b.shape == Volume::Shape::Sphere) return CoreDistance(b, a);

    const auto frame = [](const Volume& volume) {
        const Quat q = volume.rotation;
        return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(volume.center));
    };
    btBoxShape coreA(btVector3(1, 1, 1));
    btBoxShape coreB(btVector3(1, 1, 1));
    // The search leaves margins out, and this is the size without them.
    coreA.setImplicitShapeDimensions(ToBullet(a.core));
    coreB.setImplicitShapeDimensions(ToBullet(b.core));
    btGjkEpaSolver2::sResults result{};
    const bool apart =
        btGjkEpaSolver2::Distance(&coreA, frame(a), &coreB, frame(b), ToBullet(a.center - b.center), result);
    // The search reports false for cores that intersect, and these count as no distance apart.
    return apart ? result.distance : 0;
}

// Each axis bounds the box by two faces. The ray is inside from the last near face it crosses to
// the first far one. From (-5, 0, 0) along +x at a half size of 1, it enters at 4 with normal (-1,
// 0, 0) and leaves at 6.
std::optional<SurfaceHit> CastAtBox(const Ray& ray, Vec3 halfSize) {
    SurfaceHit entry{-std::numeric_limits<float>::infinity(), Zero};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        // A ray parallel to these faces would divide by zero. It either misses the box or is not
        // limited by this axis.
        if (speed == 0) {
            if (std::abs(ray.origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float nearFace = -Sign(speed) * halfSize[axis];
        if (const float distance = (nearFace - ray.origin[axis]) / speed; distance > entry.distance) {
            entry = {distance, Zero};
            entry.normal[axis] = -Sign(speed);
        }
        exit = std::min(exit, (-nearFace - ray.origin[axis]) / speed);
    }
    // A negative entry means a start inside or a box behind the ray. An entry past the exit means
    // that the ray left one pair of faces before it reached another.
    if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
    return entry;
}

/// The least t, unless it is negative, at which `offset + direction * t` is `radius` long.
std::optional<float> ReachRadius(Vec3 offset, Vec3 direction, float radius) {
    // Solves a * t * t + 2 * b * t + c = 0 for the smaller root. For offset (-5, 0, 0), direction
    // (1, 0, 0) and radius 1, b is -5, the discriminant is 25 - 24 = 1 and t is 4.
    const float a = LengthSquared(direction);
    const float b = Dot(offset, direction);
    const float discriminant = b * b - a * (LengthSquared(offset) - radius * radius);
    if (a == 0 || discriminant < 0) return std::nullopt;
    const float t = (-b - std::sqrt(discriminant)) / a;
    return t >= 0 ? std::optional(t) : std::nullopt;
}

/// A sphere is a capsule without a shaft.
std::optional<SurfaceHit> CastAtCapsule(const Ray& ray, float halfShaft, float radius) {
    const auto fromShaft = [halfShaft](Vec3 point) { return point - Up * std::clamp(point.y, -halfShaft, halfShaft); };
    if (Length(fromShaft(ray.origin)) < radius) return std::nullopt;

    std::optional<float> nearest = ReachRadius(Flat(ray.origin), Flat(ray.direction), radius);
    // The side was tested as an endless cylinder. Past the ends of the shaft only the caps can be
    // hit.
    if (nearest && std::abs(ray.At(*nearest).y) > halfShaft) nearest.reset();
    for (const float cap : {-halfShaft, halfShaft}) {
        const std::optional<float> distance = ReachRadius(ray.origin - Up * cap, ray.direction, radius);
        if (distance && (!nearest || *distance < *nearest)) nearest = distance;
    }
    if (!nearest) return std::nullopt;
    return SurfaceHit{*nearest, Normalized(fromShaft(ray.At(*nearest)))};
}

}  // namespace

Volume Volume::Box(Vec3 center, Vec3 halfSize, Quat rotation) {
    // The clamp in ClosestCorePoint needs a core without negative sizes.
    return {Shape::Box, center, rotation, glm::abs(halfSize), 0};
}

Volume Volume::Sphere(Vec3 center, float radius) {
    return {Shape::Sphere, center, NoRotation, Zero, radius};
}

Volume Volume::Capsule(Vec3 from, Vec3 to, float radius) {
    // Ends that coincide give no direction to turn the y axis to.
    if (Approximately(from, to)) return Sphere(from, radius);
    return {Shape::Capsule, (from + to) / 2.f, FromToRotation(Up, to - from), Up * (Distance(from, to) / 2), radius};
}

Volume Volume::Placed(Vec3 position, Quat turn) const {
    return {shape, position + turn * center, turn * rotation, core, radius};
}

Bounds Volume::GetBounds() const {
    // Each turned half axis adds its absolute reach along the world's axes, and the radius adds
    // the same in every direction. A cube of half size 1 turned by 45 degrees about z reaches 1.41
    // along x and y and 1 along z.
    const Vec3 extents = glm::abs(rotation * (Right * core.x)) + glm::abs(rotation * (Up * core.y)) +
                         glm::abs(rotation * (Forward * core.z)) + radius;
    return {center, extents * 2.f};
}

float Volume::CubicSize() const {
    if (shape == Shape::Box) return 8 * core.x * core.y * core.z;
    // A cylinder plus the two half spheres at its ends. A sphere has a core.y of 0, which leaves
    // the ball alone.
    return Pi * radius * radius * (2 * core.y + radius * 4 / 3);
}

Vec3 Volume::ClosestPoint(Vec3 point) const {
    const Vec3 onCore = ClosestCorePoint(*this, point);
    return onCore + ClampLength(point - onCore, radius);
}

bool Volume::Overlaps(const Volume& other) const {
    const float reach = radius + other.radius + VectorTolerance;
    if (shape != Shape::Sphere && other.shape != Shape::Sphere) {
        // Each core lies within half its diagonal of its centre, which bounds the distance between the cores from
        // below. Each centre lies on its own core, so its distance from the other core bounds it from above.
        const float apart = Distance(center, other.center);
        if (apart > Length(core) + Length(other.core) + reach + SureMargin) return false;
        const float near = std::min(Distance(center, ClosestCorePoint(other, center)),
                                    Distance(other.center, ClosestCorePoint(*this, other.center)));
        if (near < reach - SureMargin) return true;
    }
    // Pairs with a sphere come straight here, because CoreDistance needs no search for them.
    return CoreDistance(*this, other) <= reach;
}

std::optional<SurfaceHit> Volume::Raycast(const Ray& ray) const {
    const Quat toLocal = Inverse(rotation);
    // Turning keeps lengths, so the local distance holds in the world and only the normal has to
    // be turned back.
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    std::optional<SurfaceHit> hit = shape == Shape::Box ? CastAtBox(local, core) : CastAtCapsule(local, core.y, radius);
    if (hit) hit->normal = rotation * hit->normal;
    return hit;
}

bool Volume::HasSizeOf(const Volume& other) const {
    return shape == other.shape && Distance(core, other.core) < Slack && std::abs(radius - other.radius) < Slack;
}

bool Volume::HasPoseOf(const Volume& other) const {
    // The vector part of the turn between the two is as long as the sine of half its angle. It
    // ignores the sign of the quaternion, as q and -q are the same rotation.
    const Quat turn = Inverse(rotation) * other.rotation;
    return Distance(center, other.center) < Slack && Length(Vec3(turn.x, turn.y, turn.z)) < Slack;
}

}  // namespace engine
