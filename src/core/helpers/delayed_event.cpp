/*
 * Binds the delay and the event to field names for `engine::Type`.
 */
#include "core/helpers/delayed_event.h"

#include "engine/data/type.h"

void DelayedEvent::Describe(engine::Type<DelayedEvent>& type) {
    type.Field("eventDelay", &DelayedEvent::eventDelay).Field("action", &DelayedEvent::action);
}
