/*
 * Holds the run's event bus, which Initialize replaces with an empty one.
 */
#include "state/events.h"

#include "engine/scene/per_run.h"

namespace {

engine::PerRun<Events::GameEvents> bus;

}  // namespace

Events::GameEvents& Events::Game() {
    return *bus;
}

void Events::Initialize() {
    *bus = {};
}
