/*
 * Rebuilds the carried list, its height and the weight badge from a fresh summary at each refresh.
 * A refusal is shown separately, by a punch of the badge that changes neither text nor colour.
 */
#include "pawns/inventory/carry_inventory_content_ui.h"

#include <fmt/core.h>

#include "core/transitions/transform_transitions.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "world/resources/resource_data.h"

void CarryInventoryContentUI::Describe(engine::Type<CarryInventoryContentUI>& type) {
    using Self = CarryInventoryContentUI;
    type.Field("canvasGroup", &Self::canvasGroup)
        .Field("bgRectTransform", &Self::bgRectTransform)
        .Field("resourceText", &Self::resourceText)
        .Field("weightText", &Self::weightText)
        .Field("resourceTextHeight", &Self::resourceTextHeight)
        .Field("weightBadge", &Self::weightBadge)
        .Field("fullColor", &Self::fullColor)
        .Field("popCurve", &Self::popCurve)
        .Field("refusalPause", &Self::refusalPause)
        .Action("ShowRefusal", &Self::ShowRefusal);
}

void CarryInventoryContentUI::OnCreate() {
    // Read before any refresh can tint the badge, as this is the colour to go back to.
    normalColor = weightBadge->Color();
}

void CarryInventoryContentUI::Refresh(const InventoryInfo& info) {
    canvasGroup->SetAlpha(info.itemOccurrences.empty() ? 0 : 1);

    // Three kinds at 40 a line make both the text and its background 120 high.
    const float height = resourceTextHeight * static_cast<float>(info.itemOccurrences.size());
    for (const auto& rect : {resourceText->GetComponent<engine::RectTransform>(), bgRectTransform}) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }

    // This compares only the totals: at 9 of 10 the badge keeps its normal colour, though an item
    // of 2 would be refused.
    weightBadge->SetColor(info.inventoryWeight >= info.carryWeight ? fullColor : normalColor);
    // The g format drops needless zeros, so 3.0 shows as 3 and 2.5 stays 2.5.
    weightText->SetText(fmt::format("{:g}<size=50%>/{:g}</size>", info.inventoryWeight, info.carryWeight));
    std::string lines;
    for (const auto& [kind, count] : info.itemOccurrences) {
        lines += fmt::format("{}{}{}", lines.empty() ? "" : "<br>", count, kind->SpriteTag());
    }
    resourceText->SetText(std::move(lines));
}

void CarryInventoryContentUI::ShowRefusal() {
    if (!punching) punching = Start(Punch());
}

engine::Routine CarryInventoryContentUI::Punch() {
    CustomAnimator::Play(*this, TransitionLocalScale(weightBadge->Object(), popCurve), popHandles, true);
    // The wait keeps the routine running, and with it the handle that ShowRefusal checks. It
    // counts real time, so slowed game time does not stretch it.
    co_await engine::RealSeconds(refusalPause);
}
