/*
 * Gives access to the parts of a garage's card and empties its money display, and turns the value
 * from a snapping list into the alpha of a panel. ChildFade needs a CanvasGroup, since it uses it
 * without a check.
 */
#include "ui/garages/garage_card.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace UI::SelectGarage {

void TinyLevelMenuItem::Describe(engine::Type<TinyLevelMenuItem>& type) {
    type.Field("cols", &TinyLevelMenuItem::cols)
        .Field("roof", &TinyLevelMenuItem::roof)
        .Field("moneyContainer", &TinyLevelMenuItem::moneyContainer)
        .Field("idleMoneyAmount", &TinyLevelMenuItem::idleMoneyAmount);
}

// Icons and amount are cleared independently, so a card may lack either part. Clearing an empty
// card changes nothing.
void TinyLevelMenuItem::ClearMoney() const {
    if (moneyContainer) TransformExt::DestroyChildren(*moneyContainer);
    if (idleMoneyAmount) idleMoneyAmount->SetText("");
}

void ChildFade::Describe(engine::Type<ChildFade>& type) {
    type.Base<SnapEffect>();
}

void ChildFade::Apply(float value) {
    GetComponent<engine::CanvasGroup>()->SetAlpha(value);
}

}  // namespace UI::SelectGarage
