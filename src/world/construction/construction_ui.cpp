/*
 * Ties a price tag to one construction. Rows are written only while the tag is visible, so
 * visibility has to be settled before the requirements, as `Initialize` does.
 */
#include "world/construction/construction_ui.h"

#include "world/construction/construction.h"

void ConstructionUI::Initialize(Construction& shown) {
    construction = shown;
    BindCamera();
    UpdateVisibility(false);
    UpdateRequirements(false);
}

void ConstructionUI::UpdateVisibility(bool animate) {
    if (!construction) return;
    SetVisible(construction->Unlocked() && !construction->Completed() && construction->HasStageLeft(), animate);
}

void ConstructionUI::UpdateRequirements(bool sound) {
    if (Visible()) WriteRows(construction->CurrentResources(), sound);
}
