#pragma once
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A query's answer. Keep one and hand it in again, so that asking does not allocate.
using ColliderList = std::vector<Ref<Collider>>;

enum class Triggers { Include, Ignore };

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see the colliders as they stand at the moment of asking, even those switched or moved earlier in this frame.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
/// Downward, in units a second squared. A character is about four units tall.
inline constexpr float Gravity = 30;

/// These replace what `found` holds with every collider that the shape touches, triggers too, the oldest first.
void Overlap(const Volume& volume, LayerMask layers, ColliderList& found);
void OverlapSphere(Vec3 center, float radius, LayerMask layers, ColliderList& found);
void OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, ColliderList& found);
/// Replaces what `found` holds with every collider whose bounds meet `bounds`, and perhaps a few that lie a little
/// outside, the oldest first: for a caller that makes a finer test of its own.
void Near(const Bounds& bounds, LayerMask layers, ColliderList& found, Triggers triggers = Triggers::Include);
/// Whether the sphere touches any collider or trigger.
bool CheckSphere(Vec3 center, float radius, LayerMask layers);
/// The layers whose colliders bump into, or set off, a collider on `layer`.
LayerMask MetBy(Layer layer);

/// The nearest hit. A ray does not hit the colliders that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                  Triggers triggers = Triggers::Include);
/// Replaces what `hits` holds with one hit for each collider, the nearest first.
void RaycastAll(const Ray& ray, float maxDistance, LayerMask layers, std::vector<RaycastHit>& hits,
                Triggers triggers = Triggers::Include);

/// For the frame loop, after the `OnPhysicsStep` hooks: simulates, moves the objects and calls the contact hooks.
void Step(float seconds);
/// For the frame loop, before `OnLateFrame`: has bodies drawn `blend` of the way through the last step.
void Interpolate(float blend);
/// How many bodies the last step had to look at.
int SteppedBodyCount();

}  // namespace Physics
}  // namespace engine
