/*
 * Turns the system clock's time since its epoch into fractional seconds.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>

namespace engine {

double WallClock::Now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace engine
