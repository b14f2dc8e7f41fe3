/*
 * Raises the click event while the button is interactable and multiplies its frame's tint by the
 * colour for its current state. Pointer handlers set the pressed state that the tint reads.
 */
#include "engine/widgets/button.h"

#include "engine/data/type.h"
#include "engine/widgets/draw/frame.h"

namespace engine {

void Button::Describe(Type<Button>& type) {
    type.Field("interactable", &Button::interactable)
        .Field("pressedTint", &Button::pressedTint)
        .Field("disabledTint", &Button::disabledTint)
        .Field("onClick", &Button::onClick)
        .Action("SetInteractable", &Button::SetInteractable);
}

void Button::OnPointerClick() {
    if (interactable) onClick.Raise();
}

void Button::Affect(widgets::Frame& frame) const {
    // Disabled is tested first, so it wins over pressed.
    frame.tint = frame.tint * (!interactable ? disabledTint : pressed ? pressedTint : White);
}

}  // namespace engine
