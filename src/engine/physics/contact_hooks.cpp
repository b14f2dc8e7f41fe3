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

std::vector<Ref<Component>> Listeners(const Collider& collider, ContactHooks::Kind kind) {
    std::vector<Ref<Component>> listeners;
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
    return listeners;
}

bool IsOn(const Ref<Component>& component) {
    return component && component->IsActiveAndEnabled();
}

}  // namespace

bool ContactHooks::AreHeardBy(const Collider& collider) const {
    return !Listeners(collider, kind).empty();
}

void ContactHooks::Note(Collider& listener, const Collision& contact) {
    current.push_back({{listener.InstanceId(), contact.collider->InstanceId()}, listener, contact});
}

void ContactHooks::Deliver() {
    std::ranges::stable_sort(current, {}, &Touch::ids);
    current.erase(std::ranges::unique(current, {}, &Touch::ids).begin(), current.end());

    const auto isAmong = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.ids, {}, &Touch::ids);
    };
    for (const Touch& touch : previous) {
        if (!isAmong(current, touch)) Tell(touch, Phase::Exit);
    }
    for (const Touch& touch : current) Tell(touch, isAmong(previous, touch) ? Phase::Stay : Phase::Enter);

    previous.swap(current);
    current.clear();
}

void ContactHooks::Tell(const Touch& touch, Phase phase) const {
    if (!IsOn(touch.listener)) return;
    const auto hook = static_cast<std::size_t>(phase);
    for (const Ref<Component>& component : Listeners(*touch.listener, kind)) {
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
}

}  // namespace engine
