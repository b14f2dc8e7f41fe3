/*
 * Keeps no copy of the order: each update reads it again through the bay, which has to call after
 * every change. Visibility must be current before the rows are written, since a visible panel is
 * taken as proof that an order exists.
 */
#include "cars/pitstop/pitstop_order_ui.h"

#include <fmt/core.h>

#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/widgets/text.h"

void PitstopOrderUI::Describe(engine::Type<PitstopOrderUI>& type) {
    type.Base<RequirementPanel>().Field("stageText", &PitstopOrderUI::stageText);
}

void PitstopOrderUI::Initialize(Pitstop& bay) {
    BindCamera();
    pitStop = bay;
    UpdateVisibility(false);
    UpdateRequirements();
}

void PitstopOrderUI::UpdateVisibility(bool animate) {
    if (pitStop) SetVisible(pitStop->Order() && pitStop->Order()->HasCurrentStage(), animate);
}

void PitstopOrderUI::UpdateRequirements() {
    if (!Visible()) return;
    const PitStopOrder& order = *pitStop->Order();
    // A stage that asks for nothing keeps the bubble's height for its check mark.
    if (!order.CurrentStageOrder().empty()) WriteRows(order.CurrentStageOrder(), false);
    if (order.CurrentStageOrder().AllCompleted()) Complete();
    // Stages count from zero, so the first of three reads 1/3.
    stageText->SetText(fmt::format("{}/{}", order.Stage() + 1, order.StageCount()));
}

void PitstopOrderUI::Complete() {
    WriteCheckmark();
}
