/*
 * Runs the physics step over the bodies on the world's list, then works out which colliders meet
 * and tells the contact hooks. Stale colliders are brought up to date and idle bodies dropped
 * first; each body left then hands its state to the solver and reads it back. Collisions come from
 * the solver's contacts, triggers from a search of the collider index. Both are noted before any
 * hook is called, and triggers are delivered first.
 */
#include "engine/physics/physics_world.h"

#include "engine/data/content.h"
#include "engine/data/content_tables.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Get() {
    static PerRun<PhysicsWorld> world;
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    // Layers that the table does not list, or all of them when there is no table, go on meeting
    // every layer.
    touchedBy.fill(LayerMask::All());
    if (!Content::Exists(LayerTable::File)) return;
    const Asset<LayerTable> table = Content::Load<LayerTable>(LayerTable::File);
    for (const auto& entry : table->layers) {
        const Layer layer = Layer::Named(entry.first);
        touchedBy[static_cast<std::size_t>(layer.Index())] = table->TouchedBy(layer);
    }
}

ColliderIndex& PhysicsWorld::CurrentIndex() {
    RefreshColliders();
    return index;
}

void PhysicsWorld::RefreshColliders() {
    for (const Ref<Collider>& collider : staleColliders) {
        if (collider) collider->Refresh();
    }
    staleColliders.clear();
}

void PhysicsWorld::Step(float seconds) {
    RefreshColliders();
    DropIdleBodies();
    if (!steppedBodies.empty()) {
        // All bodies are fed before the solver runs and read only after it, so that they move
        // together in one step.
        for (const Ref<RigidBody>& body : steppedBodies) body->BeforeStep(seconds);
        solver.Step(seconds);
        for (const Ref<RigidBody>& body : steppedBodies) body->AfterStep();
    }

    NoteCollisions();
    NoteTriggers();
    triggerHooks.Deliver();
    collisionHooks.Deliver();
}

void PhysicsWorld::Interpolate(float blend) {
    for (const Ref<RigidBody>& body : steppedBodies) {
        // A body can go or leave the world after the step and still be listed until the next one.
        if (body && body->present) body->ShowBetweenSteps(blend);
    }
}

void PhysicsWorld::DropIdleBodies() {
    // Rest clears `stepped`, without which a later Wake would not list the body again. A kinematic
    // body without solids that is moved once is stepped once, then dropped at the start of the
    // following step.
    std::erase_if(steppedBodies, [](const Ref<RigidBody>& body) {
        if (!body) return true;
        if (body->present && body->NeedsStep()) return false;
        body->Rest();
        return true;
    });
}

void PhysicsWorld::NoteCollisions() {
    if (collisionListenerCount == 0) return;
    contacts.clear();
    solver.ListContacts(contacts);
    // Both sides hear of a contact. The solver's normal points toward the first collider, so the
    // second gets it reversed.
    for (const auto& [collider, collision] : contacts) {
        if (!collider || !collision.collider) continue;
        if (collider->hearsCollisions) collisionHooks.Note(*collider, collision);
        if (collision.collider->hearsCollisions) {
            collisionHooks.Note(*collision.collider, {collider, collision.point, -collision.normal, collision.impulse});
        }
    }
}

void PhysicsWorld::NoteTriggers() {
    // AfterStep may have moved objects since the refresh at the start of the step.
    RefreshColliders();
    // Scenery does not set off scenery, nor a body itself.
    const auto canSetOff = [](const Collider& listener, const Collider& other) {
        // Two colliders without a body compare equal here, so one test covers both cases.
        return (listener.isTrigger || other.isTrigger) && listener.body != other.body;
    };

    // Of the last step's pairs, those in which neither has moved still overlap. Every pair of which one has moved is
    // looked for afresh, from its listener, by the one search below.
    formerTriggerPairs.swap(triggerPairs);
    triggerPairs.clear();
    for (const auto& [listenerRef, otherRef] : formerTriggerPairs) {
        Collider* const listener = listenerRef.Get();
        Collider* const other = otherRef.Get();
        if (listener && other && listener->hearsTriggers && other->hasRole && !listener->moved && !other->moved) {
            NoteTrigger(*listener, *other);
        }
    }
    if (!movedColliders.empty()) {
        for (Collider* const listener : triggerListeners) {
            const ColliderIndex::Sought sought{.scenery = static_cast<bool>(listener->body), .triggers = true};
            for (Collider* const other :
                 index.NearInAnyOrder(listener->placedBounds, TouchedBy(listener->layer), sought)) {
                // Without the test of `moved`, a pair carried over above would be noted twice.
                if ((listener->moved || other->moved) && canSetOff(*listener, *other) &&
                    listener->placed.Overlaps(other->placed)) {
                    NoteTrigger(*listener, *other);
                }
            }
        }
    }

    // Both loops above read these flags, so they are cleared only now.
    for (const Ref<Collider>& moved : movedColliders) {
        if (moved) moved->moved = false;
    }
    movedColliders.clear();
}

void PhysicsWorld::NoteTrigger(Collider& listener, Collider& other) {
    triggerPairs.push_back({listener, other});
    // The hooks put them in order.
    triggerHooks.Note(listener, {other, Zero, Zero});
}

}  // namespace engine
