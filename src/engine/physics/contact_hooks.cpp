#include "engine/physics/contact_hooks.h"

#include <algorithm>
#include <array>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/guard.h"

namespace engine {
namespace {

// In the order of `Phase`.
constexpr std::array TriggerHooks{&Hooks::OnTriggerEnter, &Hooks::OnTriggerStay, &Hooks::OnTriggerExit};
constexpr std::array CollisionHooks{&Hooks::OnCollisionEnter, &Hooks::OnCollisionStay, &Hooks::OnCollisionExit};

/// Appends those on the collider's object and on its body's.
void AddListeners(const Collider& collider, ContactHooks::Kind kind, std::vector<Ref<Component>>& listeners) {
    const auto addThoseOn = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            const HookSet hooks = component->OverriddenHooks();
            const bool listens = kind == ContactHooks::Kind::Trigger ? hooks.triggers : hooks.collisions;
            if (listens) listeners.emplace_back(*component);
        }
    };
    addThoseOn(collider.Object());
    const Ref<RigidBody> body = collider.AttachedBody();
    if (body && &body->Object() != &collider.Object()) addThoseOn(body->Object());
}

bool IsOn(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled();
}

}  // namespace

bool ContactHooks::AreHeardBy(const Collider& collider) const {
    std::vector<Ref<Component>> listeners;
    AddListeners(collider, kind, listeners);
    return !listeners.empty();
}

void ContactHooks::Note(Collider& listener, const Collision& contact) {
    const int order = static_cast<int>(current.size());
    current.push_back({{listener.InstanceId(), contact.collider->InstanceId(), order}, listener, contact});
}

void ContactHooks::Deliver() {
    // Of a pair noted twice, the first counts.
    std::ranges::sort(current, {}, &Touch::ids);
    current.erase(std::ranges::unique(current, {}, &Touch::Pair).begin(), current.end());

    const auto isAmong = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.Pair(), {}, &Touch::Pair);
    };
    for (const Touch& touch : previous) {
        if (!isAmong(current, touch)) Tell(touch, Phase::Exit);
    }
    for (const Touch& touch : current) Tell(touch, isAmong(previous, touch) ? Phase::Stay : Phase::Enter);

    previous.swap(current);
    current.clear();
}

void ContactHooks::Tell(const Touch& touch, Phase phase) {
    if (!IsOn(touch.listener)) return;
    const auto hook = static_cast<std::size_t>(phase);
    // All are found before any is called, because a hook may add components. Each is copied, because a hook that
    // reaches another delivery may grow the list.
    const std::size_t first = listeners.size();
    AddListeners(*touch.listener, kind, listeners);
    const std::size_t end = listeners.size();
    for (std::size_t i = first; i < end; ++i) {
        const Ref<Component> component = listeners[i];
        // Any hook may have switched off or destroyed what the next one is about.
        if (!IsOn(component) || !IsOn(touch.contact.collider)) continue;
        Guard("a contact hook", component, [&] {
            if (kind == Kind::Trigger) {
                std::invoke(TriggerHooks[hook], *component, *touch.contact.collider);
            } else {
                std::invoke(CollisionHooks[hook], *component, touch.contact);
            }
        });
    }
    listeners.resize(first);
}

}  // namespace engine
