#include "world/kiosk/kiosk_ui.h"

#include "engine/widgets/text.h"
#include "world/resources/required_resource.h"

namespace {

constexpr const char* Checkmark = R"(<sprite="Elements/Checkmark" index=0>)";

}  // namespace

void KioskUI::Initialize(const RequiredResource& stock, bool showCheckmarkOnComplete) {
    BindCamera();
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
    requirementsText->SetText(checkmarkOnComplete && requiredResource->Completed() ? Checkmark
                                                                                   : RowOf(*requiredResource));
}

void KioskUI::UpdateVisibility(bool animate, bool unlocked) {
    if (requiredResource) SetVisible(unlocked && !requiredResource->Completed(), animate);
}
