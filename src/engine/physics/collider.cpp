/*
 * Keeps what the physics world knows of each collider (its place in the index, its listener
 * entries and its solver shape) in step with its scene object. A change marks the collider stale
 * and queues it, and `Refresh` later works out its pose and passes on what differs. Whatever
 * depends on its body, layer or solidity is its role, which is dropped as soon as one of these may
 * have changed and taken again by the next refresh.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounce", &Collider::bounce)
        .Action("SetTrigger", &Collider::SetTrigger);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) InvalidateRole();
}

void Collider::SetCenter(Vec3 localCenter) {
    center = localCenter;
    Invalidate();
}

Ref<RigidBody> Collider::AttachedBody() const {
    // `TakeRole` calls this before it sets `hasRole`, and so gets a fresh search of the hierarchy.
    return hasRole ? body : Object().GetComponentInParent<RigidBody>();
}

Volume Collider::WorldVolume() const {
    // Whatever moves or reshapes it makes it stale, so until then the volume of its last refresh is exact.
    return present && !stale ? placed : PosedVolume();
}

Bounds Collider::GetBounds() const {
    return present && !stale ? placedBounds : PosedVolume().GetBounds();
}

Volume Collider::PosedVolume() const {
    const SceneObject& object = Object();
    // A mirrored object has a negative scale, which would give negative sizes.
    return ScaledShape(glm::abs(object.WorldScale())).Placed(object.TransformPoint(center), object.Rotation());
}

void Collider::Invalidate() {
    // The flag lets a collider queue once, however often its object moves before the refresh.
    if (present && !std::exchange(stale, true)) PhysicsWorld::Get().staleColliders.emplace_back(this);
}

void Collider::OnEnterWorld() {
    present = true;
    Invalidate();
}

void Collider::OnLeaveWorld() {
    present = false;
    DropRole();
}

void Collider::InvalidateRole() {
    DropRole();
    Invalidate();
}

void Collider::Refresh() {
    // Cleared even for a collider that has left the world, or it could not queue again on its
    // return.
    stale = false;
    if (!present) return;
    const Volume before = std::exchange(placed, PosedVolume());
    // Nothing has changed for the index or the triggers, but the body may have moved under a collider that stayed.
    if (hasRole && placed == before) {
        if (body && !isTrigger) RefreshPlaceInBody();
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    if (!std::exchange(moved, true)) world.movedColliders.emplace_back(this);
    placedBounds = placed.GetBounds();
    // The role comes first, because the index files by the layer and body that it sets.
    if (!hasRole) TakeRole();
    world.index.Place(*this);
    if (isTrigger) return;
    if (body) {
        RefreshPlaceInBody();
    } else {
        RefreshFixture(before);
    }
}

void Collider::TakeRole() {
    PhysicsWorld& world = PhysicsWorld::Get();
    layer = Object().GetLayer();
    body = AttachedBody();
    // A body outside the world carries nothing, so the collider counts as scenery for as long as
    // it holds this role.
    if (body && !body->present) body = nullptr;
    hasRole = true;

    if (body && !isTrigger) body->AddSolid(*this);
    hearsTriggers = world.triggerHooks.AreHeardBy(*this);
    if (hearsTriggers) world.triggerListeners.push_back(this);
    hearsCollisions = world.collisionHooks.AreHeardBy(*this);
    if (hearsCollisions) ++world.collisionListenerCount;
}

void Collider::DropRole() {
    // Dropping twice is harmless, as when a collider leaves the world after its role was
    // invalidated.
    if (!std::exchange(hasRole, false)) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.Remove(*this);
    fixture.reset();
    // `SetTrigger` has flipped `isTrigger` by now, so it cannot tell whether the body was given
    // this solid. Removal is asked for either way.
    if (body) body->RemoveSolid(*this);
    if (std::exchange(hearsTriggers, false)) std::erase(world.triggerListeners, this);
    if (std::exchange(hearsCollisions, false)) --world.collisionListenerCount;
}

void Collider::RefreshFixture(const Volume& before) {
    // A fixture of unchanged size is only moved. Another size needs a new one, since the shape is
    // part of its plan.
    if (fixture && placed.HasSizeOf(before)) return fixture->Teleport(placed.center, placed.rotation);

    PhysicsWorld& world = PhysicsWorld::Get();
    SolverBodyPlan plan{.solids = {{this, ScaledShape(glm::abs(Object().WorldScale()))}},
                        .layers = LayerMask::Of(layer),
                        .touches = world.TouchedBy(layer),
                        .friction = friction,
                        .bounce = bounce};
    fixture = std::make_unique<SolverBody>(world.solver, std::move(plan), placed.center, placed.rotation);
}

void Collider::RefreshPlaceInBody() {
    const Quat toBody = Inverse(body->Object().Rotation());
    // Takes the body's pose back out of the world volume: with an unturned body at x = 5, a
    // collider at x = 6 lies at x = 1. A body that carries its collider along leaves this
    // unchanged, and so is not invalidated.
    const Volume inBody = placed.Placed(toBody * -body->Object().Position(), toBody);
    if (inBody.HasSizeOf(placedInBody) && inBody.HasPoseOf(placedInBody)) return;
    placedInBody = inBody;
    body->Invalidate();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 newSize) {
    size = newSize;
    Invalidate();
}

Volume BoxCollider::ScaledShape(Vec3 scale) const {
    // Boxes are held by half their size: a size of 2 at scale 3 gives 3.
    return Volume::Box(Zero, size * scale / 2.f);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Invalidate();
}

Volume SphereCollider::ScaledShape(Vec3 scale) const {
    return Volume::Sphere(Zero, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

Volume CapsuleCollider::ScaledShape(Vec3 scale) const {
    Volume capsule = Volume::Sphere(Zero, radius * std::max(scale.x, scale.z));
    capsule.shape = Volume::Shape::Capsule;
    // Half the straight part, without the round ends: height 2 and radius 0.5 at scale 1 leave
    // 0.5. A capsule shorter than it is wide would go negative, so it becomes a sphere of its
    // radius, taller than `height` asks for.
    capsule.core.y = std::max(height * scale.y / 2 - capsule.radius, 0.f);
    return capsule;
}

}  // namespace engine
