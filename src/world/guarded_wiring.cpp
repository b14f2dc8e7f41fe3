/*
 * Runs wiring inside a try block and logs a `std::exception` with the names of the level and the
 * element; without a level, that name is left empty.
 */
#include "world/guarded_wiring.h"

#include "engine/platform/log.h"
#include "state/level/level.h"
#include "state/level/level_element.h"

void GuardWiring(const LevelElement& element, std::string_view event, const std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& error) {
        const auto level = element.Level();
        engine::Log::Error("{} event is broken ({} - {}). Exception: {}", event, level ? level->Object().Name() : "",
                           element.Object().Name(), error.what());
    }
}
