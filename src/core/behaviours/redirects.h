/*
 * Relays physics callbacks to events that other code can listen to. The base template holds one
 * event for its contact type, and each derived class overrides a single callback to raise it with
 * the contact it was given. An object can thus carry just the relays it needs.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

/// Base of the components that hand one kind of their object's contacts on to wiring.
template <class Contact>
class RedirectEventBase : public engine::Component {
public:
    // Defined in the source file, so a further contact type needs its own instantiation there.
    static void Describe(engine::Type<RedirectEventBase>& type);

    // Gives derived classes the event to raise and outside code the same one to listen to.
    engine::Event<Contact>& Event() { return redirectTarget; }

protected:
    // Protected, so the base exists only as part of a derived relay.
    RedirectEventBase() = default;

private:
    engine::Event<Contact> redirectTarget;
};

using RedirectColliderEventBase = RedirectEventBase<engine::Collider&>;
using RedirectCollisionEventBase = RedirectEventBase<const engine::Collision&>;

// The trigger relays pass on only the other collider.
class RedirectOnTriggerEnter : public RedirectColliderEventBase {
    void OnTriggerEnter(engine::Collider& other) override { Event().Raise(other); }
};

class RedirectOnTriggerStay : public RedirectColliderEventBase {
    void OnTriggerStay(engine::Collider& other) override { Event().Raise(other); }
};

class RedirectOnTriggerExit : public RedirectColliderEventBase {
    void OnTriggerExit(engine::Collider& other) override { Event().Raise(other); }
};

// The collision relays pass on the whole collision, which listeners can read but not change.
class RedirectOnCollisionEnter : public RedirectCollisionEventBase {
    void OnCollisionEnter(const engine::Collision& collision) override { Event().Raise(collision); }
};

class RedirectOnCollisionStay : public RedirectCollisionEventBase {
    void OnCollisionStay(const engine::Collision& collision) override { Event().Raise(collision); }
};

class RedirectOnCollisionExit : public RedirectCollisionEventBase {
    void OnCollisionExit(const engine::Collision& collision) override { Event().Raise(collision); }
};
