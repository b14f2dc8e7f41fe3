#pragma once
#include <functional>

#include "engine/data/asset.h"
#include "engine/math/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/event.h"
#include "engine/scene/hooks.h"
#include "engine/scene/per_run.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

/// A piece of behaviour on a scene object. Constructors only set defaults: work begins in the hooks.
class Component : public Entity, public Hooks {
public:
    /// Every component has the field "enabled" and the action "SetEnabled" without asking for them.
    static void Describe(Type<Component>& type);

    SceneObject& Object() const { return *object; }
    const TypeInfo& GetType() const { return *type; }
    HookSet OverriddenHooks() const { return hooks; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return enabled && object->IsActive(); }

    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }

    /// Runs the first step at once. The routine dies when its *object* is deactivated or destroyed,
    /// but not when the component is disabled. On an inactive object nothing runs.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Calls back after `seconds` of game time, even if the object is inactive by then.
    void Invoke(float seconds, std::function<void()> call);
    void CancelInvokes();

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Routines;

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    HookSet hooks;
    bool enabled = true;

    bool inWorld = false;
    bool created = false;
    bool awake = false;  ///< Between `OnEnable` and `OnDisable`.
    bool started = false;
    bool dying = false;
    std::uint32_t enableCount = 0;  ///< Tells a stale entry in the frame lists from the current one.
    std::vector<RoutineHandle> routines;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    return found;
}

}  // namespace engine
