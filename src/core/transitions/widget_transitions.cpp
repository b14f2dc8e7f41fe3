/*
 * Passes each computed value to its widget's setter. The bodies are here because they need the
 * full widget types, which the header only forward-declares.
 */
#include "core/transitions/widget_transitions.h"

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"

void TransitionAnchoredPosition::UpdateLerp(float factor) const {
    target->SetAnchoredPosition(At(factor));
}

void TransitionAnchoredPosition::UpdateCurveBased(float value) const {
    const engine::Vec2 current = target->AnchoredPosition();
    // From (1, 2), a value of 5 gives (5, 2) for X and (1, 5) for Y.
    target->SetAnchoredPosition({axis == Axis::Y ? current.x : value, axis == Axis::X ? current.y : value});
}

void TransitionSizeDelta::UpdateLerp(float factor) const {
    target->SetSizeDelta(At(factor));
}

template <class Widget>
void AlphaTransition<Widget>::UpdateCurveBased(float alpha) const {
    this->target->SetAlpha(alpha);
}

// The update is defined in this file, so each widget used with the template needs its
// instantiation here.
template class AlphaTransition<engine::Text>;
template class AlphaTransition<engine::CanvasGroup>;

void TransitionGraphicColor::UpdateLerp(float factor) const {
    target->SetColor(At(engine::Clamp01(factor)));
}

void TransitionImageFill::UpdateLerp(float factor) const {
    target->SetFillAmount(At(engine::Clamp01(factor)));
}
