#pragma once
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Remap;

/// A call that content has wired to an event: a described action, with its constant if it has one.
class WiredCall {
public:
    virtual ~WiredCall() = default;
    /// `argument` points at the event's first argument.
    virtual void Invoke(Entity& target, const void* argument) const = 0;
    /// For a copy of the object that holds the event. Null when the copy can share this call.
    virtual std::shared_ptr<const WiredCall> Remapped(const Remap& remap) const = 0;
};

/// What events have in common, whatever their arguments.
class EventBase {
public:
    struct Wire {
        Handle target;
        std::shared_ptr<const WiredCall> call;
    };

    /// Calls `listener` on every raise, whatever the arguments: for code that knows the event only by its name.
    void Listen(Owner owner, std::function<void()> listener) {
        AddListener(owner, [listener = std::move(listener)](const void*) { listener(); });
    }
    /// Removes every listener that `owner` added.
    void Remove(Owner owner);
    /// Wired listeners stay.
    void RemoveAll() { listeners.clear(); }

    const std::vector<Wire>& Wires() const { return wires; }
    void SetWires(std::vector<Wire> newWires) { wires = std::move(newWires); }

    /// How many listeners all events hold: it must not grow from one level to the next.
    static int ListenerCount();

protected:
    using Function = std::function<void(const void* arguments)>;

    void AddListener(Owner owner, Function function);
    void RaiseWith(const void* arguments, const void* firstArgument) const;

private:
    struct Listener;

    std::vector<Wire> wires;
    std::vector<std::shared_ptr<const Listener>> listeners;
};

/// Listeners run in the order added, wired ones first, over a snapshot, so they may add, remove and raise again.
/// One whose owner has died is skipped. An exception in a listener ends the raise and reaches the raiser.
template <class... Args>
class Event : public EventBase {
public:
    void Add(Owner owner, std::function<void(Args...)> listener) {
        AddListener(owner, [listener = std::move(listener)](const void* arguments) {
            std::apply(listener, *static_cast<const Arguments*>(arguments));
        });
    }
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Self* self, Method method) {
        Add(Owner(self), [self, method](Args... args) { (self->*method)(args...); });
    }

    void Raise(Args... args) const {
        const Arguments arguments{args...};
        if constexpr (sizeof...(Args) == 0) {
            RaiseWith(&arguments, nullptr);
        } else {
            RaiseWith(&arguments, std::addressof(std::get<0>(arguments)));
        }
    }

private:
    using Arguments = std::tuple<Args&...>;
};

}  // namespace engine
