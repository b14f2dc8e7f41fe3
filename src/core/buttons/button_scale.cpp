#include "core/buttons/button_scale.h"

#include "engine/data/type.h"
#include "engine/widgets/button.h"

namespace UI {

void ButtonScale::Describe(engine::Type<ButtonScale>& type) {
    type.Field("content_sprite", &ButtonScale::contentSprite).Field("scaleTo", &ButtonScale::scaleTo);
}

void ButtonScale::OnPointerDown() {
    // A button that pops in had no size when it was created.
    if (engine::Approximately(startScale, engine::Zero)) startScale = Object().LocalScale();

    const auto button = GetComponent<engine::Button>();
    if (button && button->IsEnabled() && button->Interactable()) Content().SetLocalScale(startScale * scaleTo);
}

void ButtonScale::OnPointerUp() {
    Content().SetLocalScale(startScale);
}

}  // namespace UI
