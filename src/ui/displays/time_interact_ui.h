#pragma once
#include "ui/displays/world_fill_display.h"

class TimeInteractable;

/// Shows how far a one-time job is, from when it is unlocked until it is done.
class TimeInteractUI : public WorldFillDisplay {
public:
    void Initialize(TimeInteractable& shown);
    void UpdateVisibility(bool animate);
    /// From 0 to 1. Ignored while it is hidden.
    void UpdateTimeFill(float amount);

private:
    engine::Ref<TimeInteractable> interactable;
};
