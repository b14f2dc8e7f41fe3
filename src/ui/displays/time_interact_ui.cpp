/*
 * Shows a job's progress only while the job is unlocked and not completed; Initialize has to bind
 * the job first, because UpdateVisibility does nothing without one.
 */
#include "ui/displays/time_interact_ui.h"

#include "world/timed/time_interactable.h"

void TimeInteractUI::Initialize(TimeInteractable& shown) {
    interactable = shown;
    BindCamera();
    UpdateVisibility(false);
    UpdateTimeFill(0);
}

void TimeInteractUI::UpdateVisibility(bool animate) {
    if (interactable) SetVisible(interactable->Unlocked() && !interactable->Completed(), animate);
}

void TimeInteractUI::UpdateTimeFill(float amount) {
    if (Visible()) ShowProgress(amount);
}
