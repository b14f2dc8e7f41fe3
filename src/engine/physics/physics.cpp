/*
 * Answers queries about the world by asking its collider index for candidates and, except in
 * `Near`, testing them against exact volumes. The index reuses its result list, so answers are
 * copied into the caller's list before returning. Stepping and interpolation pass straight to the
 * world.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

/// Farther than any garage is wide.
constexpr float LongestRay = 10'000;

// Visits hits from the oldest collider to the newest, not by distance, so callers pick or sort.
// `visit` must not search the index, whose shared list is being walked.
template <class Visit>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers, Visit visit) {
    // With a direction of length one, distances are in world units whatever length the caller
    // gave.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // The cap keeps the end point finite: an infinite distance times a zero in the direction would
    // not be a number.
    const Vec3 end = unit.At(std::min(maxDistance, LongestRay));
    const Bounds swept = Bounds::Between(glm::min(unit.origin, end), glm::max(unit.origin, end));
    const ColliderIndex::Sought sought{.scenery = true, .triggers = triggers == Triggers::Include};
    for (Collider* const collider : PhysicsWorld::Get().CurrentIndex().Near(swept, layers, sought)) {
        const std::optional<SurfaceHit> hit = collider->WorldVolume().Raycast(unit);
        // The box around a slanted ray takes in much that the ray misses, and the exact test knows
        // no limit, so the distance is checked here.
        if (hit && hit->distance <= maxDistance) {
            visit(RaycastHit{collider, unit.At(hit->distance), hit->normal, hit->distance});
        }
    }
}

}  // namespace

void Overlap(const Volume& volume, LayerMask layers, ColliderList& found) {
    const std::vector<Collider*>& touching = PhysicsWorld::Get().CurrentIndex().Touching(volume, layers);
    found.assign(touching.begin(), touching.end());
}

void OverlapSphere(Vec3 center, float radius, LayerMask layers, ColliderList& found) {
    Overlap(Volume::Sphere(center, radius), layers, found);
}

void OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, ColliderList& found) {
    Overlap(Volume::Box(center, halfSize, rotation), layers, found);
}

void Near(const Bounds& bounds, LayerMask layers, ColliderList& found, Triggers triggers) {
    const ColliderIndex::Sought sought{.scenery = true, .triggers = triggers == Triggers::Include};
    const std::vector<Collider*>& near = PhysicsWorld::Get().CurrentIndex().Near(bounds, layers, sought);
    // Taken as the index gives them, so some may lie a little outside the bounds.
    found.assign(near.begin(), near.end());
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers) {
    return !PhysicsWorld::Get().CurrentIndex().Touching(Volume::Sphere(center, radius), layers).empty();
}

LayerMask MetBy(Layer layer) {
    return PhysicsWorld::Get().TouchedBy(layer);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    ForEachHit(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) {
        // At equal distances the first one visited stays, which is the oldest collider.
        if (!nearest || hit.distance < nearest->distance) nearest = hit;
    });
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits, Triggers triggers) {
    hits.clear();
    ForEachHit(ray, maxDistance, layers, triggers, [&](const RaycastHit& hit) { hits.push_back(hit); });
    // A stable sort keeps hits at equal distances in order of age, so the first agrees with
    // `Raycast`.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
}

void Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

void Interpolate(float blend) {
    PhysicsWorld::Get().Interpolate(blend);
}

int SteppedBodyCount() {
    return PhysicsWorld::Get().SteppedBodyCount();
}

}  // namespace engine::Physics
