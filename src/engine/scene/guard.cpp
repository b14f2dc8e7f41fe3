/*
 * Turns an exception that left game code into a single log entry, naming what it left and, if its
 * owner can still be found, where that is.
 */
#include "engine/scene/guard.h"

#include "engine/data/type_info.h"
#include "engine/platform/log.h"
#include "engine/scene/component.h"

namespace engine {

void ReportException(const std::exception& error, std::string_view what, Owner who) {
    std::string place(what);
    const Entity* entity = Entity::Find(who.GetHandle());
    // A null entity fails both casts, which leaves `what` alone as the place.
    if (const auto* component = dynamic_cast<const Component*>(entity)) {
        place += fmt::format(" of {} on {}", component->GetType().Name(), component->Object().Path());
    } else if (const auto* object = dynamic_cast<const SceneObject*>(entity)) {
        place += fmt::format(" of {}", object->Path());
    }
    Log::Write({Log::Level::Exception, error.what(), place});
}

}  // namespace engine
