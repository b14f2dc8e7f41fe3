#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <source_location>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// A slot in the table of living entities, and which of its occupants is meant.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 is nobody.

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    friend bool operator==(Handle, Handle) = default;

private:
    friend class Entity;
    /// Of each slot's occupant. Outlives every run, so that a `Ref` left in a static is dead in the next.
    static inline constinit const std::uint32_t* generations = nullptr;
};

/// What a `Ref` can point at: a scene object, a component, or anything else that wants to own callbacks.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return handle; }
    bool IsAlive() const { return handle.IsAlive(); }
    /// Never reused.
    int InstanceId() const { return instanceId; }

    /// Null when it has died.
    static Entity* Find(Handle handle);

protected:
    /// From now on every `Ref` to this is false, although the memory may stay until the end of the frame.
    void Retire();

private:
    Handle handle;
    int instanceId;
};

/// The qualified name of a type, which may be incomplete.
template <class T>
constexpr std::string_view NameOfType() {
    const std::string_view signature = std::source_location::current().function_name();
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

class DeadReference : public std::logic_error {
public:
    using logic_error::logic_error;
    [[noreturn]] static void Throw(std::string_view type, bool wasSet);
};

/// The way to keep hold of an object, a component or an interface that a component implements.
/// False once the target is destroyed; using it then throws `DeadReference`. `T` may be incomplete.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* pointer) : target(pointer), handle(pointer ? HandleOf(*pointer) : Handle{}) {}
    template <class U>
        requires(std::is_polymorphic_v<U> && std::convertible_to<U*, T*>)
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.GetHandle()) {}

    explicit operator bool() const { return handle.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) [[unlikely]]
            DeadReference::Throw(NameOfType<T>(), handle.generation != 0);
        return *target;
    }
    /// Null when empty or dead. Do not keep it.
    T* Get() const { return *this ? target : nullptr; }
    Handle GetHandle() const { return handle; }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            // A component knows which kinds it is without a `dynamic_cast`.
            U* const match = *this ? target->template As<U>() : nullptr;
            return match ? Ref<U>(match, handle) : Ref<U>();
        } else {
            return dynamic_cast<U*>(Get());
        }
    }

    /// Dead and empty references are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    friend class SceneObject;
    template <class>
    friend class Ref;

    /// For a target whose handle is at hand, which spares an interface the cast that finds its entity.
    Ref(T* target, Handle handle) : target(target), handle(handle) {}

    template <class U>
    static Handle HandleOf(const U& object) {
        if constexpr (std::derived_from<U, Entity>) {
            return static_cast<const Entity&>(object).GetHandle();
        } else {
            return dynamic_cast<const Entity&>(object).GetHandle();
        }
    }

    T* target = nullptr;
    Handle handle;
};

/// On whose behalf something will be called later. When the owner dies, the call is dropped.
class Owner {
public:
    Owner(const Entity* entity) : handle(entity ? entity->GetHandle() : Handle{}) {}
    Owner(const Entity& entity) : handle(entity.GetHandle()) {}
    template <class T>
    Owner(const Ref<T>& ref) : handle(ref.GetHandle()) {}
    /// Dead from the start.
    Owner() = default;

    /// Lives until the run ends: for static services.
    static Owner Run();

    bool IsAlive() const { return handle.IsAlive(); }
    Handle GetHandle() const { return handle; }
    friend bool operator==(Owner, Owner) = default;

private:
    Handle handle;
};

}  // namespace engine
