#include "engine/scene/event.h"

#include <algorithm>

namespace engine {
namespace {

int listenerCount = 0;

}  // namespace

struct EventBase::Listener {
    Listener(Owner owner, Function function) : owner(owner), function(std::move(function)) { ++listenerCount; }
    Listener(const Listener&) = delete;
    ~Listener() { --listenerCount; }

    Owner owner;
    Function function;
};

void EventBase::AddListener(Owner owner, Function function) {
    // Sweeping here keeps an event that outlives many levels from growing.
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    listeners.push_back(std::make_shared<Listener>(owner, std::move(function)));
}

void EventBase::Remove(Owner owner) {
    std::erase_if(listeners, [owner](const auto& listener) { return listener->owner == owner; });
}

int EventBase::ListenerCount() {
    return listenerCount;
}

void EventBase::RaiseWith(const void* arguments, const void* firstArgument) const {
    // A listener may destroy this event, so nothing below touches it.
    const auto wired = wires;
    const auto added = listeners;
    for (const Wire& wire : wired) {
        if (Entity* target = Entity::Find(wire.target)) wire.call->Invoke(*target, firstArgument);
    }
    for (const auto& listener : added) {
        if (listener->owner.IsAlive()) listener->function(arguments);
    }
}

}  // namespace engine
