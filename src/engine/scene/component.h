#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>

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

namespace detail {

/// For one type that components are asked to be: whether each kind of component (its concrete class) is one, and where,
/// as the byte offset from its `Component` part. A concrete class fixes the layout of its objects, virtual bases
/// included, so one `dynamic_cast` for each kind answers for all of its components. Only the main thread asks.
class CastTable {
public:
    static constexpr std::int32_t Unasked = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t NotOne = Unasked + 1;

    std::int32_t OffsetFor(std::uint32_t kind) const { return kind < count ? offsets[kind] : Unasked; }
    void Note(std::uint32_t kind, std::int32_t offset);

private:
    // Never freed, as it has no destructor: a component may still be asked about while the process ends.
    std::int32_t* offsets = nullptr;
    std::uint32_t count = 0;
};

/// One for each type asked about, for the whole process: it holds facts about classes, not about a run.
template <class T>
constinit inline CastTable castTable;

}  // namespace detail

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

    /// This component as a `T` (its class, a base class or an interface), or null when it is none: what `dynamic_cast`
    /// gives, at the cost of a table look-up once its kind has been asked about `T`. One being destroyed is asked by a
    /// plain cast, which answers for the base whose destructor is running, and teaches the table nothing.
    template <class T>
    T* As();
    template <class T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    /// Runs the first step at once. The routine dies when its *object* is deactivated or destroyed,
    /// but not when the component is disabled. On an inactive object nothing runs.
    RoutineHandle Start(Routine routine);
    void StopAllRoutines();

    /// Calls back after `seconds` of game time, even if the object is inactive by then.
    void Invoke(float seconds, std::function<void()> call);
    void CancelInvokes();

protected:
    /// For one whose late-frame hook would do nothing until something wakes it: the hook is not called meanwhile, and
    /// comes back in the place among the others that it had, in the same pass if that place is still to come.
    void RestLateFrame();
    void WakeLateFrame();

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Roster;
    friend class Routines;

    /// The same for every component of a class, whichever way it was made.
    static std::uint32_t KindOf(const std::type_info& type);
    template <class T>
    T* LearnWhetherIs();

    SceneObject* object = nullptr;
    const TypeInfo* type = nullptr;
    HookSet hooks;
    /// A small number for its concrete class, from 1, given as it joins an object. 0 is a component outside any, or one
    /// that is being destroyed, which `As` asks afresh each time.
    std::uint32_t kind = 0;
    bool enabled = true;

    bool inWorld = false;
    bool created = false;
    bool awake = false;  ///< Between `OnEnable` and `OnDisable`.
    bool started = false;
    bool dying = false;
    std::uint32_t enableCount = 0;  ///< Tells a stale entry in the frame lists from the current one.
    /// When it was last enabled, among all components of the run: the frame lists are in this order.
    std::uint64_t wakeOrder = 0;
    bool lateResting = false;
    /// Its entry for this enabling is still in the late-frame list, though it may rest.
    bool lateListed = false;
    /// While in the world: its place in the roster's bucket for its kind.
    std::uint32_t rosterSlot = 0;
    std::vector<RoutineHandle> routines;
};

template <class T>
T* Component::As() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        const std::int32_t offset = detail::castTable<std::remove_cv_t<T>>.OffsetFor(kind);
        if (offset == detail::CastTable::NotOne) return nullptr;
        if (offset == detail::CastTable::Unasked) [[unlikely]]
            return LearnWhetherIs<T>();
        return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(this) + offset);
    }
}

template <class T>
T* Component::LearnWhetherIs() {
    T* const found = dynamic_cast<T*>(this);
    const auto offset = found ? static_cast<std::int32_t>(reinterpret_cast<const std::byte*>(found) -
                                                          reinterpret_cast<const std::byte*>(this))
                              : detail::CastTable::NotOne;
    detail::castTable<std::remove_cv_t<T>>.Note(kind, offset);
    return found;
}

template <class T>
Ref<T> SceneObject::GetComponent() const {
    for (const auto& component : components) {
        if (T* match = component->As<T>()) return Ref<T>(match, component->GetHandle());
    }
    return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> found;
    Gather(found);
    return found;
}

template <class T>
void SceneObject::Gather(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
        if (T* match = component->As<T>()) found.push_back(Ref<T>(match, component->GetHandle()));
    }
}

}  // namespace engine
