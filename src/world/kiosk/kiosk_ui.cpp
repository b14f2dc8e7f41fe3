/*
 * Shows a stock row drawn from a requirement that it points at but does not own, and hides itself
 * once that requirement is completed.
 */
#include "world/kiosk/kiosk_ui.h"

#include "engine/widgets/text.h"
#include "world/resources/required_resource.h"

void KioskUI::Initialize(const RequiredResource& stock, bool showCheckmarkOnComplete) {
    BindCamera();
    // This must be set before the two updates below, since both do nothing while the pointer is
    // null.
    requiredResource = &stock;
    checkmarkOnComplete = showCheckmarkOnComplete;
    UpdateVisibility(false, true);
    UpdateRequirements();
}

void KioskUI::Release() {
    requiredResource = nullptr;
    SetVisible(false, false);
}

void KioskUI::UpdateRequirements() {
    if (!requiredResource) return;
    if (checkmarkOnComplete && requiredResource->Completed()) return WriteCheckmark();
    requirementsText->SetText(RowOf(*requiredResource));
}

void KioskUI::UpdateVisibility(bool animate, bool unlocked) {
    if (requiredResource) SetVisible(unlocked && !requiredResource->Completed(), animate);
}
