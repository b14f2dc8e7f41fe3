#include "engine/scene/component.h"

#include "engine/data/type.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    if (std::exchange(enabled, on) != on && IsAlive()) Lifecycle::Refresh(*this);
}

RoutineHandle Component::Start(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}
void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}
void Component::Invoke(float seconds, std::function<void()> call) {
    Routines::Invoke(*this, seconds, std::move(call));
}
void Component::CancelInvokes() {
    Routines::CancelInvokes(*this);
}

}  // namespace engine
