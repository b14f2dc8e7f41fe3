/*
 * Scales a ground marker in and out and swaps the text that tells why it takes no money.
 * Visibility and activation are separate flags with a channel of coroutines each, so the pivot and
 * the indicator can animate independently. A flag changes at once, before its animation, and a
 * call that would not change it returns early.
 */
#include "world/construction/interactable_marker.h"

#include "core/transitions/transform_transitions.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/widgets/text.h"

void InteractableMarker::Describe(engine::Type<InteractableMarker>& type) {
    type.Field("pivot", &InteractableMarker::pivot)
        .Field("indicator", &InteractableMarker::indicator)
        .Field("collider", &InteractableMarker::collider)
        .Field("showCurve", &InteractableMarker::showCurve)
        .Field("hideCurve", &InteractableMarker::hideCurve)
        .Field("activationCurve", &InteractableMarker::activationCurve)
        .Field("deactivationCurve", &InteractableMarker::deactivationCurve)
        .Field("reason", &InteractableMarker::reason)
        .Field("lockedText", &InteractableMarker::lockedText)
        .Field("notEnoughMoneyText", &InteractableMarker::notEnoughMoneyText)
        .Field("stepOffAndOnText", &InteractableMarker::stepOffAndOnText)
        .State("active", &InteractableMarker::active)
        .State("visible", &InteractableMarker::visible)
        .Action("Show", &InteractableMarker::Show)
        .Action("Hide", &InteractableMarker::Hide)
        .Action("Enable", &InteractableMarker::Enable)
        .Action("Disable", &InteractableMarker::Disable);
}

void InteractableMarker::Show(bool enable) {
    if (std::exchange(visible, true)) return;
    // Enabling has to come first, because `Scale` jumps to the end of the curve when the object is
    // inactive.
    if (enable) Enable();
    collider->SetEnabled(true);
    Scale(pivot, showCurve, visibilityCoroutines);
}

void InteractableMarker::Hide(bool disable) {
    if (!std::exchange(visible, false)) return;
    // Goes off at the start of the scaling, so a marker that is still shrinking can no longer be
    // hit.
    collider->SetEnabled(false);
    Scale(pivot, hideCurve, visibilityCoroutines,
          disable ? engine::Callback<>{this, &InteractableMarker::Disable} : nullptr);
}

void InteractableMarker::Activate() {
    if (!std::exchange(active, true)) Scale(indicator, activationCurve, activationCoroutines);
}

void InteractableMarker::Deactivate() {
    if (std::exchange(active, false)) Scale(indicator, deactivationCurve, activationCoroutines);
}

void InteractableMarker::SayWhyItWaits(Wait why) {
    // `PaymentSpot::OnFrame` calls this each frame while the marker is shown, so an unchanged
    // reason stops here and the text is not searched for again.
    if (!reason || std::exchange(saying, why) == why) return;
    reason->SetActive(why != Wait::None);
    const engine::Ref<engine::Text> line = reason->GetComponentInChildren<engine::Text>(engine::Inactive::Include);
    if (!line) return;
    switch (why) {
        case Wait::None: return;
        case Wait::Locked: return line->SetText(lockedText);
        case Wait::NotEnoughMoney: return line->SetText(notEnoughMoneyText);
        case Wait::StepOffAndOn: return line->SetText(stepOffAndOnText);
    }
}

void InteractableMarker::Scale(engine::Ref<engine::SceneObject> part, const engine::Curve& curve,
                               CustomAnimator::Handles& channel, engine::Callback<> onEnd) {
    if (Object().IsActive()) return CustomAnimator::Play(*this, TransitionLocalScale(part, curve, onEnd), channel);

    // The last key gives a uniform scale: a curve that ends at 0 leaves (0, 0, 0). Without keys
    // the part keeps its scale, but `onEnd` runs either way, so a `Hide` with `disable` still
    // switches the object off.
    if (!curve.IsEmpty()) part->SetLocalScale(engine::Vec3(curve.Keys().back().value));
    onEnd();
}
