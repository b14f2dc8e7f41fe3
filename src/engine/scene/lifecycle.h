#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Decides which hook runs when. The game reaches it through `SceneObject` and `Component`.
class Lifecycle {
public:
    /// Wakes dormant objects: all enter the world, then each component is created and enabled, in hierarchy order.
    static void Admit(std::span<const Ref<SceneObject>> roots);
    /// After an object has been switched or has changed its parent.
    static void Refresh(SceneObject& object);
    /// After a component has been added or switched.
    static void Refresh(Component& component);

    static void DestroyLater(SceneObject& object, float delay);
    static void DestroyNow(std::span<const Ref<SceneObject>> objects);

    static void RunPhysicsStepHooks();
    static void RunFrameHooks();
    static void RunLateFrameHooks();
    /// Undoes `Component::RestLateFrame`.
    static void WakeLateFrame(Component& component);
    static void Broadcast(std::string_view name, void (Hooks::*hook)(bool), bool state);
    /// Carries out what `DestroyLater` asked for, and frees the memory of all that has died.
    static void EndFrame();

    /// `wentStale`: the object's pose had been read since it last moved.
    static void NotifyPoseChanged(SceneObject& object, bool wentStale);
    static void NotifyDrawOffsetChanged(SceneObject& object);
    static void NotifyHierarchyChanged(SceneObject& object);

private:
    using Components = std::vector<Ref<Component>>;
    struct Subscription;
    struct State;

    static State& Get();

    static void MarkAdmitted(SceneObject& object);
    static void UpdateActive(SceneObject& object, Components& switched);
    static void Settle(const Components& switched);
    static void EnterWorld(Component& component);
    static void Wake(Component& component);
    static void Sleep(Component& component);
    static void SendDestroy(SceneObject& object);
    static void SendDestroy(Component& component);
    static void Retire(SceneObject& object);
    static void RunStarts();
    static void RunHooks(std::vector<Subscription>& subscriptions, std::string_view name, void (Hooks::*hook)(),
                         bool mayRest = false);
};

}  // namespace engine
