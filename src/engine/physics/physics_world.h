#pragma once
#include <array>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_hooks.h"
#include "engine/physics/solver.h"

namespace engine {

class RigidBody;

/// Everything that physics keeps for a run. Only physics itself includes this; the game asks through physics.h.
///
/// Colliders only note that they have changed, and are brought up to date when something next asks, so that an item
/// which is moved many times in a frame is filed once and one that lies still is never looked at.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();

    /// With every collider where it is now.
    ColliderIndex& CurrentIndex();
    void RefreshColliders();
    void Step(float seconds);
    void Interpolate(float blend);
    int SteppedBodyCount() const { return static_cast<int>(steppedBodies.size()); }
    LayerMask TouchedBy(Layer layer) const { return touchedBy[static_cast<std::size_t>(layer.Index())]; }

private:
    friend class Collider;
    friend class RigidBody;

    /// A listener and what sets it off.
    struct TriggerPair {
        Ref<Collider> listener;
        Ref<Collider> other;
    };

    void DropIdleBodies();
    void NoteCollisions();
    void NoteTriggers();
    void NoteTrigger(Collider& listener, Collider& other);

    std::array<LayerMask, Layer::Capacity> touchedBy;
    ColliderIndex index;
    Solver solver;
    ContactHooks triggerHooks{ContactHooks::Kind::Trigger};
    ContactHooks collisionHooks{ContactHooks::Kind::Collision};

    std::vector<Ref<Collider>> staleColliders;
    std::vector<Ref<RigidBody>> steppedBodies;
    /// Overlaps are looked for only from these, so triggers that nobody listens to cost nothing.
    std::vector<Collider*> triggerListeners;
    /// Those refreshed since the last step. A pair of which neither is among them overlaps as it did then.
    std::vector<Ref<Collider>> movedColliders;
    std::vector<TriggerPair> triggerPairs;  ///< Those that overlapped in the last step.
    std::vector<TriggerPair> formerTriggerPairs;
    int collisionListenerCount = 0;
    std::vector<SolverContact> contacts;
};

}  // namespace engine
