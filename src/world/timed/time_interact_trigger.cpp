/*
 * Raises events as a hold's progress passes set points, remembering which have fired.
 */
#include "world/timed/time_interact_trigger.h"

#include "engine/data/type.h"

void TimeInteractTrigger::Describe(engine::Type<TimeInteractTrigger>& type) {
    type.Field("triggerPercentage", &TimeInteractTrigger::triggerPercentage)
        .Field("triggerOnce", &TimeInteractTrigger::triggerOnce)
        .Field("onTriggered", &TimeInteractTrigger::onTriggered);
}

void TimeInteractTrigger::FireReached(std::span<TimeInteractTrigger> triggers, float progress) {
    for (TimeInteractTrigger& trigger : triggers) {
        // Compares by reach, not equality: a jump from 0.4 to 0.6 still fires a trigger at 0.5.
        // Without triggerOnce it fires on every later call too.
        if (trigger.triggerPercentage <= progress) trigger.Trigger();
    }
}

void TimeInteractTrigger::Trigger() {
    if (triggered && triggerOnce) return;
    triggered = true;
    onTriggered.Raise();
}
