/*
 * Plays a message as one tween sequence of growing, holding and shrinking. OnCreate sets the scale
 * to zero, which hides the popup until ShowPopup, and the current scale then decides how long the
 * growing takes.
 */
#include "ui/displays/popup.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"

void Popup::Describe(engine::Type<Popup>& type) {
    type.Field("scaleUpDuration", &Popup::scaleUpDuration)
        .Field("scaleDownDuration", &Popup::scaleDownDuration)
        .Field("scaleUpEase", &Popup::scaleUpEase)
        .Field("scaleDownEase", &Popup::scaleDownEase)
        .Field("popupDuration", &Popup::popupDuration)
        .Field("popupText", &Popup::popupText)
        .Action("ShowPopup", &Popup::ShowPopup);
}

void Popup::OnCreate() {
    Object().SetLocalScale(engine::Zero);
}

void Popup::ShowPopup() {
    namespace Tweens = engine::Tweens;
    // The old sequence has to go first, or its shrinking would work against the new one.
    sequence.Kill();
    // At a scale of 0.4, 0.6 is missing, so a 0.5 second growth takes 0.3. The clamp keeps the
    // duration from going negative above full size.
    const float missing = engine::Clamp01(1 - Object().LocalScale().x);
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::Scale(Object(), engine::One, scaleUpDuration * missing).SetEase(scaleUpEase))
                   .AppendInterval(popupDuration)
                   .Append(Tweens::Scale(Object(), engine::Zero, scaleDownDuration).SetEase(scaleDownEase));
}

void Popup::SetText(std::string_view text) {
    popupText->SetText(text);
}
