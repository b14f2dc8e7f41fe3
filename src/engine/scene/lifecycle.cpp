/*
 * Takes components through their hooks: it works out which objects are active, brings components
 * into line, runs the passes of each frame and carries out destruction. A change of activity
 * gathers the components it switches, and `Settle` enters them all into the world before it wakes
 * or puts to sleep the first. Waking adds subscriptions to the lists that `RunHooks` walks;
 * disabling merely lets them lapse, and a pass drops them later. Destroyed objects are detached
 * after their hooks and stay allocated until `EndFrame`.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/scene/guard.h"
#include "engine/scene/roster.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

// A hook that throws still counts as called: callers set their flags beforehand and do not look at
// the result.
void Call(Component& component, std::string_view name, void (Hooks::*hook)()) {
    Guard(name, component, [&] { (component.*hook)(); });
}

}  // namespace

/// A component's place in a per-frame list. It lapses when the component is disabled.
struct Lifecycle::Subscription {
    Ref<Component> component;
    std::uint32_t enableCount = 0;
    std::uint64_t wakeOrder = 0;

    // The count tells enablings apart. Enabled, disabled and enabled again between two passes, a
    // component has entries with counts 1 and 2, and only the second holds, so its hook runs once.
    bool Holds() const { return component && component->awake && component->enableCount == enableCount; }
};

struct Lifecycle::State {
    struct Doomed {
        Ref<SceneObject> object;
        double dueAt = 0;
    };

    Components toStart;
    std::vector<Subscription> physicsStep;
    std::vector<Subscription> frame;
    std::vector<Subscription> lateFrame;
    std::vector<Doomed> doomed;
    // Owns what has been destroyed, so that a hook which destroys its own object can still return
    // into valid memory.
    std::vector<std::unique_ptr<Entity>> dead;
    std::uint64_t wakes = 0;

    /// The list that a pass is going through, where it is, and where it stops.
    std::vector<Subscription>* walked = nullptr;
    std::size_t at = 0;
    std::size_t end = 0;
};

Lifecycle::State& Lifecycle::Get() {
    static PerRun<State> state;
    return *state;
}

void Lifecycle::Admit(std::span<const Ref<SceneObject>> roots) {
    Components switched;
    for (const auto& root : roots) {
        MarkAdmitted(*root);
        UpdateActive(*root, switched);
    }
    // Settled together rather than root by root, so that components of all the roots are in the
    // world before the first `OnCreate`.
    Settle(switched);
}

void Lifecycle::Refresh(SceneObject& object) {
    Components switched;
    UpdateActive(object, switched);
    Settle(switched);
}

void Lifecycle::Refresh(Component& component) {
    Settle({component});
}

void Lifecycle::MarkAdmitted(SceneObject& object) {
    object.dormant = false;
    for (const auto& child : object.children) MarkAdmitted(*child);
}

void Lifecycle::UpdateActive(SceneObject& object, Components& switched) {
    const bool active =
        object.activeSelf && !object.dormant && !object.dying && (!object.parent || object.parent->active);
    // The walk can end here, since descendants depend on this object only through `active`. A
    // child that was already inactive on its own likewise adds nothing when its parent is switched
    // off.
    if (active == object.active) return;
    object.active = active;
    for (const auto& component : object.components) switched.emplace_back(*component);
    for (const auto& child : object.children) UpdateActive(*child, switched);
}

// Any hook may switch or destroy anything, so each step looks at the state as it is by then.
void Lifecycle::Settle(const Components& switched) {
    for (const auto& component : switched) {
        if (!component->Object().IsActive()) Routines::StopAll(*component);
        EnterWorld(*component);
    }
    // Game hooks run from here on and may destroy any of these, hence the fresh test before each
    // use. Both calls are made for each component: `Wake` also creates a disabled one on an active
    // object, and `Sleep` does nothing to one neither awake nor in the world.
    for (const auto& component : switched) {
        if (component) Wake(*component);
        if (component && !component->IsActiveAndEnabled()) Sleep(*component);
    }
}

void Lifecycle::EnterWorld(Component& component) {
    if (component.inWorld || component.dying || !component.IsActiveAndEnabled()) return;
    component.inWorld = true;
    Roster::Enter(component);
    Call(component, "OnEnterWorld", &Hooks::OnEnterWorld);
}

void Lifecycle::Wake(Component& component) {
    if (component.dying || !component.Object().IsActive()) return;
    if (!component.created) {
        // Set before the call, so that a hook which switches its own component and comes back here
        // does not get a second `OnCreate`.
        component.created = true;
        Call(component, "OnCreate", &Hooks::OnCreate);
    }
    // Asked again because `OnCreate` may have disabled or destroyed the component, or already
    // woken it through a nested call.
    if (component.awake || component.dying || !component.IsActiveAndEnabled()) return;

    State& state = Get();
    component.awake = true;
    // Rises with each waking, and entries are appended, so the lists stay sorted by it.
    // `WakeLateFrame` searches by that order.
    component.wakeOrder = ++state.wakes;
    component.lateResting = false;
    component.lateListed = component.hooks.lateFrame;
    const Subscription subscription{component, ++component.enableCount, component.wakeOrder};
    if (!component.started) state.toStart.emplace_back(component);
    if (component.hooks.physicsStep) state.physicsStep.push_back(subscription);
    if (component.hooks.frame) state.frame.push_back(subscription);
    if (component.hooks.lateFrame) state.lateFrame.push_back(subscription);
    // Last, when the component is fully awake: if the hook disables it, the nested `Sleep` finds
    // `awake` set and sends the matching `OnDisable`.
    Call(component, "OnEnable", &Hooks::OnEnable);
}

void Lifecycle::Sleep(Component& component) {
    if (std::exchange(component.awake, false)) Call(component, "OnDisable", &Hooks::OnDisable);
    // `OnDisable` may have enabled the component again. It then never left the world, and must not
    // be taken out now.
    const bool switchedOnAgain = component.awake;
    if (!switchedOnAgain && std::exchange(component.inWorld, false)) {
        Roster::Leave(component);
        Call(component, "OnLeaveWorld", &Hooks::OnLeaveWorld);
    }
}

void Lifecycle::DestroyLater(SceneObject& object, float delay) {
    // Even a zero or negative delay waits for the next `EndFrame`.
    Get().doomed.push_back({object, Time::Now() + std::max(0.f, delay)});
}

void Lifecycle::DestroyNow(std::span<const Ref<SceneObject>> objects) {
    // All hooks run before anything dies, so that what goes together can still reach one another.
    std::vector<Ref<SceneObject>> going;
    for (const auto& object : objects) {
        // Setting the flag while testing it drops duplicates and whatever is already being
        // destroyed.
        if (object && !std::exchange(object->dying, true)) going.push_back(object);
    }
    for (const auto& object : going) {
        // With `dying` set, this makes the object and its descendants inactive, so `OnDisable`
        // runs across the whole group before the first `OnDestroy`.
        if (object) Refresh(*object);
    }
    for (const auto& object : going) {
        if (object) SendDestroy(*object);
    }
    for (const auto& object : going) {
        if (!object) continue;
        Get().dead.push_back(object->Detach());
        Retire(*object);
    }
}

void Lifecycle::SendDestroy(SceneObject& object) {
    for (const auto& component : object.GetComponents<Component>()) {
        if (component) SendDestroy(*component);
    }
    for (const auto& child : object.Children()) {
        // A child that an earlier hook has moved to another parent is spared.
        if (child && child->parent == &object) SendDestroy(*child);
    }
}

void Lifecycle::SendDestroy(Component& component) {
    if (std::exchange(component.dying, true)) return;
    Sleep(component);
    if (component.created) Call(component, "OnDestroy", &Hooks::OnDestroy);
    Routines::StopAll(component);
}

void Lifecycle::Retire(SceneObject& object) {
    object.dying = true;
    object.Retire();
    for (const auto& component : object.components) component->Retire();
    for (const auto& child : object.children) Retire(*child);
}

void Lifecycle::EndFrame() {
    State& state = Get();
    // Entries whose object is already gone count as due as well, so that they leave the list.
    const auto isDue = [](const State::Doomed& entry) { return !entry.object || entry.dueAt <= Time::Now(); };
    // A destroy hook may doom more.
    while (std::ranges::any_of(state.doomed, isDue)) {
        std::vector<Ref<SceneObject>> due;
        // Due entries are taken out before any hook runs, as hooks may add to `doomed`. One added
        // with no delay is due at once and goes in the next round of this loop.
        std::erase_if(state.doomed, [&](const State::Doomed& entry) {
            if (isDue(entry)) due.push_back(entry.object);
            return isDue(entry);
        });
        DestroyNow(due);
    }
    state.dead.clear();
}

void Lifecycle::RunStarts() {
    Components& toStart = Get().toStart;
    while (!toStart.empty()) {
        // The list is emptied before it is walked, because `OnStart` may enable components that
        // append to it. One disabled before its start is skipped here, and listed again by `Wake`
        // when it is next enabled.
        for (const auto& component : std::exchange(toStart, {})) {
            if (component && component->awake && !std::exchange(component->started, true))
                Call(*component, "OnStart", &Hooks::OnStart);
        }
    }
}

void Lifecycle::RunHooks(std::vector<Subscription>& subscriptions, std::string_view name, void (Hooks::*hook)(),
                         bool mayRest) {
    RunStarts();
    // Whatever is enabled during the pass has not started yet, and waits for the next. What has lapsed is dropped
    // after a pass that came across it, so that most frames look at each subscription once. One that rests is dropped
    // too, and `WakeLateFrame` puts it back where it was, moving the pass's place and end to match.
    State& state = Get();
    state.walked = &subscriptions;
    bool lapsed = false;
    for (state.at = 0, state.end = subscriptions.size(); state.at < state.end; ++state.at) {
        Subscription& subscription = subscriptions[state.at];
        if (!subscription.Holds()) {
            lapsed = true;
        } else if (mayRest && subscription.component->lateResting) {
            subscription.component->lateListed = false;
            // Without this, a component woken before the erase below would have two entries that
            // hold, and be called twice. `wakeOrder` stays in the emptied entry, so the list
            // remains sorted.
            subscription.component = {};
            lapsed = true;
        } else {
            // `subscription` may dangle after this call, since a hook that enables a component can
            // make the list reallocate. The next round indexes afresh.
            Call(*subscription.component, name, hook);
        }
    }
    state.walked = nullptr;
    if (lapsed) std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.Holds(); });
}

void Lifecycle::WakeLateFrame(Component& component) {
    // If its entry is still listed, clearing the flag is enough; if it is not awake, the next
    // `Wake` will list it.
    if (!std::exchange(component.lateResting, false) || component.lateListed || !component.awake) return;
    State& state = Get();
    std::vector<Subscription>& list = state.lateFrame;
    const auto place = std::ranges::lower_bound(list, component.wakeOrder, {}, &Subscription::wakeOrder);
    const auto index = static_cast<std::size_t>(place - list.begin());
    list.insert(place, {component, component.enableCount, component.wakeOrder});
    component.lateListed = true;
    if (state.walked != &list) return;
    // Its place is one that the pass has come through already, or one still to come in this pass.
    if (index <= state.at) ++state.at;
    // With `at` 3 and `end` 6, an insertion at 2 moves the current entry to 4 and the end to 7,
    // and the woken one waits for the next pass. Inserted at 5, it is reached in this one.
    ++state.end;
}

void Lifecycle::RunPhysicsStepHooks() {
    RunHooks(Get().physicsStep, "OnPhysicsStep", &Hooks::OnPhysicsStep);
}
void Lifecycle::RunFrameHooks() {
    RunHooks(Get().frame, "OnFrame", &Hooks::OnFrame);
}
void Lifecycle::RunLateFrameHooks() {
    RunHooks(Get().lateFrame, "OnLateFrame", &Hooks::OnLateFrame, true);
}

void Lifecycle::Broadcast(std::string_view name, void (Hooks::*hook)(bool), bool state) {
    for (const auto& component : FindAll<Component>()) {
        if (component && component->awake) Guard(name, component, [&] { (*component.*hook)(state); });
    }
}

void Lifecycle::NotifyPoseChanged(SceneObject& object, bool wentStale) {
    // Walks the live list, not a copy as `SendDestroy` does, which relies on these hooks leaving
    // the hierarchy alone. Only this object's own components are told.
    for (const auto& component : object.components) {
        if (!component->inWorld) continue;
        if (component->hooks.poseChanged) component->OnPoseChanged();
        if (wentStale && component->hooks.poseStale) component->OnPoseStale();
    }
}

void Lifecycle::NotifyDrawOffsetChanged(SceneObject& object) {
    for (const auto& component : object.components) {
        if (component->hooks.drawOffsetChanged && component->inWorld) component->OnDrawOffsetChanged();
    }
}

void Lifecycle::NotifyHierarchyChanged(SceneObject& object) {
    for (const auto& component : object.components) {
        if (component->inWorld) Call(*component, "OnHierarchyChanged", &Hooks::OnHierarchyChanged);
    }
}

}  // namespace engine
