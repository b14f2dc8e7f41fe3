#pragma once
#include <memory>

#include "engine/physics/collision.h"
#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
class SolverBody;

/// A shape that queries find and, unless it is a trigger, that bodies bump into. It moves and scales with its object,
/// and is part of the nearest `RigidBody` on that object or above it. Without one it is fixed scenery.
///
/// Trigger and collision hooks go to the enabled components on the collider's object and on its body's. Which of those
/// listen is noted when the collider is switched on or reparented. One that is switched off or destroyed sends no exit.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter);

    Ref<RigidBody> AttachedBody() const;
    /// These three are in world space, and answer even while the collider is switched off.
    Volume WorldVolume() const;
    Bounds GetBounds() const;
    Vec3 ClosestPoint(Vec3 point) const { return WorldVolume().ClosestPoint(point); }

protected:
    /// The shape about the origin, for an object of this (positive) world scale.
    virtual Volume ScaledShape(Vec3 scale) const = 0;
    /// Call when the shape has changed.
    void Invalidate();

private:
    friend class ColliderIndex;
    friend class PhysicsWorld;
    friend class RigidBody;

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    /// Whatever makes its object's pose stale makes it stale too, and refreshing it reads that pose.
    void OnPoseStale() override { Invalidate(); }
    void OnHierarchyChanged() override { InvalidateRole(); }

    /// Its body, layer or solidity may have changed.
    void InvalidateRole();
    /// Brings the physics world up to date with this collider.
    void Refresh();
    /// Worked out afresh from the object's pose.
    Volume PosedVolume() const;
    void TakeRole();
    void DropRole();
    void RefreshFixture(const Volume& before);
    void RefreshPlaceInBody();

    Vec3 center;
    bool isTrigger = false;
    float friction = 0.6f;  ///< Of two that touch, the lower counts.
    float bounce = 0;       ///< In [0, 1]. Of two that touch, the higher counts.

    bool present = false;
    bool stale = false;
    bool moved = false;  ///< On the world's list of those refreshed since the last step.
    bool hasRole = false;
    bool hearsTriggers = false;
    bool hearsCollisions = false;
    Layer layer;
    Volume placed;        ///< In the world, as of the last refresh.
    Bounds placedBounds;  ///< Those of `placed`.
    Volume placedInBody;  ///< In its body's frame, as the solver has it.
    Ref<RigidBody> body;
    void* indexLeaf = nullptr;
    bool filedWithBody = false;  ///< These two say where the index has it, whatever has changed since.
    bool filedAsTrigger = false;
    std::unique_ptr<SolverBody> fixture;  ///< What the solver has of a solid collider without a body.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

private:
    Volume ScaledShape(Vec3 scale) const override;

    Vec3 size = One;
};

/// Stays round: it grows with the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    void SetRadius(float newRadius);

private:
    Volume ScaledShape(Vec3 scale) const override;

    float radius = 0.5f;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

private:
    Volume ScaledShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.
};

}  // namespace engine
