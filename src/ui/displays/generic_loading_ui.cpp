/*
 * Drives a fill display that changes its look when the timed action is complete. Initialize stores
 * the fill colour and icon found in the scene, and UpdateTimeFill goes back to them whenever the
 * amount is below 1, so the same display can run again.
 */
#include "ui/displays/generic_loading_ui.h"

#include "engine/data/type.h"
#include "engine/widgets/image.h"

void GenericLoadingUI::Describe(engine::Type<GenericLoadingUI>& type) {
    type.Base<WorldFillDisplay>()
        .Field("iconImage", &GenericLoadingUI::iconImage)
        .Field("backgroundImage", &GenericLoadingUI::backgroundImage)
        .Field("completedColor", &GenericLoadingUI::completedColor)
        .Field("completedIcon", &GenericLoadingUI::completedIcon);
}

void GenericLoadingUI::Initialize() {
    BindCamera();
    initialized = true;
    initialFillColor = fillImage->Color();
    if (iconImage.Enabled()) initialIconSprite = iconImage.Value()->Sprite();
    UpdateVisibility(false, false);
}

void GenericLoadingUI::UpdateVisibility(bool show, bool animate) {
    if (initialized) SetVisible(show, animate);
}

void GenericLoadingUI::UpdateTimeFill(float amount) {
    if (!Visible()) return;
    const float filled = ShowProgress(amount);
    // The two images complement each other by the curved value: if the curve gives 0.3, the
    // background keeps 0.7. Completion below is judged by the raw amount instead.
    if (backgroundImage.Enabled()) backgroundImage.Value()->SetFillAmount(1 - filled);

    const bool complete = amount >= 1;
    fillImage->SetColor(complete ? completedColor.ValueOr(fillImage->Color()) : initialFillColor);
    if (!iconImage.Enabled()) return;
    engine::Image& icon = *iconImage.Value();
    icon.SetSprite(complete ? completedIcon.ValueOr(icon.Sprite()) : initialIconSprite);
}
