#pragma once
#include <concepts>
#include <cstdint>

namespace engine {

class Collider;
struct Collision;

/// What the engine calls on a component. An exception that leaves a hook is logged, and the frame goes on.
/// Override them privately or protectedly as you like.
class Hooks {
public:
    /// Once, when its object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after everything made with it has been created, before its first step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it was created. References to it, its object and its children still hold.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // The rest are for the engine's own components. They must not call the game or change the hierarchy.

    /// It has become active and enabled. Everything loaded or activated together enters before any `OnCreate`.
    virtual void OnEnterWorld() {}
    /// After `OnDisable`.
    virtual void OnLeaveWorld() {}
    /// While in the world: its object or an ancestor has moved. Each move tells, whether or not anyone has read a pose
    /// since the last. The pose must not be read inside the hook: note the change and look later.
    virtual void OnPoseChanged() {}
    /// While in the world: its object's pose has gone stale, because it or an ancestor has moved since the pose was
    /// last read. Later moves tell again only once the pose has been read. It suits one that reads the pose whenever it
    /// looks: moves that nobody has looked at cost it nothing. The pose must not be read inside the hook.
    virtual void OnPoseStale() {}
    /// While in the world: its object or an ancestor is drawn elsewhere, by a new draw offset, though it has not moved.
    virtual void OnDrawOffsetChanged() {}
    /// While in the world: its object or an ancestor has a new parent, or its object has a
    /// new layer.
    virtual void OnHierarchyChanged() {}

protected:
    ~Hooks() = default;
};

/// The hooks that cost something to offer, so that only the types that override them pay.
struct HookSet {
    bool physicsStep : 1 = false;
    bool frame : 1 = false;
    bool lateFrame : 1 = false;
    bool poseChanged : 1 = false;
    bool poseStale : 1 = false;
    bool drawOffsetChanged : 1 = false;
    bool triggers : 1 = false;
    bool collisions : 1 = false;

    template <class T>
    static constexpr HookSet Of() {
// An inherited hook is a pointer to a member of `Hooks`; an override is another type, or cannot be named at all.
#define ENGINE_OVERRIDES(hook)                                \
    !requires {                                               \
        { &T::hook } -> std::same_as<decltype(&Hooks::hook)>; \
    }
        return {
            .physicsStep = ENGINE_OVERRIDES(OnPhysicsStep),
            .frame = ENGINE_OVERRIDES(OnFrame),
            .lateFrame = ENGINE_OVERRIDES(OnLateFrame),
            .poseChanged = ENGINE_OVERRIDES(OnPoseChanged),
            .poseStale = ENGINE_OVERRIDES(OnPoseStale),
            .drawOffsetChanged = ENGINE_OVERRIDES(OnDrawOffsetChanged),
            .triggers =
                ENGINE_OVERRIDES(OnTriggerEnter) || ENGINE_OVERRIDES(OnTriggerStay) || ENGINE_OVERRIDES(OnTriggerExit),
            .collisions = ENGINE_OVERRIDES(OnCollisionEnter) || ENGINE_OVERRIDES(OnCollisionStay) ||
                          ENGINE_OVERRIDES(OnCollisionExit),
        };
#undef ENGINE_OVERRIDES
    }
};

}  // namespace engine
