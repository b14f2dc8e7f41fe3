#pragma once
#include <span>

#include "engine/scene/component.h"

/// An event at a point of a hold's progress.
class TimeInteractTrigger {
public:
    static void Describe(engine::Type<TimeInteractTrigger>& type);

    /// In [0, 1].
    float TriggerPercentage() const { return triggerPercentage; }

    /// Fires those of `triggers` that `progress` has reached.
    static void FireReached(std::span<TimeInteractTrigger> triggers, float progress);
    void Trigger();
    void Reset() { triggered = false; }

private:
    float triggerPercentage = 0;
    bool triggerOnce = true;
    engine::Event<> onTriggered;

    bool triggered = false;
};
