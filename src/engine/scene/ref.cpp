/*
 * Gives each entity a slot and a generation in one table for the whole process. Construction takes
 * a vacant slot, and the table grows only when none is left. Retirement raises the slot's
 * generation, which kills all handles to the old occupant at once, and hands the slot back.
 */
#include "engine/scene/ref.h"

#include <fmt/core.h>

#include "engine/scene/per_run.h"

namespace engine {
namespace {

struct Slots {
    std::vector<Entity*> occupants;
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> vacant;
    int lastInstanceId = 0;
};

/// Never destroyed, so that a static may hold an entity or test a `Ref` as the process ends.
Slots& AllSlots() {
    static auto* slots = new Slots;
    return *slots;
}

}  // namespace

Entity::Entity() {
    Slots& slots = AllSlots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.occupants.size()));
        slots.occupants.push_back(nullptr);
        slots.generations.push_back(1);
        // Growing may have moved the array that `Handle::IsAlive` reads through this pointer.
        Handle::generations = slots.generations.data();
    }
    handle.slot = slots.vacant.back();
    slots.vacant.pop_back();
    handle.generation = slots.generations[handle.slot];
    slots.occupants[handle.slot] = this;
    instanceId = ++slots.lastInstanceId;
}

Entity::~Entity() {
    Retire();
}

void Entity::Retire() {
    // The destructor comes here again after an early retirement; without this test the slot would
    // be vacant twice and two entities would share it.
    if (!IsAlive()) return;
    Slots& slots = AllSlots();
    ++slots.generations[handle.slot];
    slots.occupants[handle.slot] = nullptr;
    slots.vacant.push_back(handle.slot);
}

Entity* Entity::Find(Handle handle) {
    return handle.IsAlive() ? AllSlots().occupants[handle.slot] : nullptr;
}

void DeadReference::Throw(std::string_view type, bool wasSet) {
    throw DeadReference(wasSet ? fmt::format("used a {} that has been destroyed", type)
                               : fmt::format("used an empty reference to {}", type));
}

Owner Owner::Run() {
    static PerRun<Entity> run;
    return *run;
}

}  // namespace engine
