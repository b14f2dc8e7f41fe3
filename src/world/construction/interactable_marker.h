#pragma once
#include <string>

#include "core/transitions/custom_animator.h"
#include "engine/scene/component.h"

/// The mark on the ground where the player stands to pay. The compass points at the active ones.
class InteractableMarker : public engine::Component {
public:
    /// Why a marker takes nothing from the player, written on it.
    enum class Wait { None, Locked, NotEnoughMoney, StepOffAndOn };

    static void Describe(engine::Type<InteractableMarker>& type);

    /// What the player's query must hit. It is on only while the marker is shown, and covers the square as drawn.
    engine::Ref<engine::Collider> Collider() const { return collider; }

    /// Shown, or scaling in: a marker that has been hidden may still be switched on, scaled to nothing.
    bool IsShown() const { return visible; }
    /// Scales it in; with `enable`, after switching its object on.
    void Show(bool enable);
    /// Scales it out; with `disable`, its object is then switched off.
    void Hide(bool disable);
    /// The look of being stood on, and back.
    void Activate();
    void Deactivate();
    void Enable() { Object().SetActive(true); }
    void Disable() { Object().SetActive(false); }
    /// Writes the reason on the pad, or clears it.
    void SayWhyItWaits(Wait why);

private:
    /// An inactive marker cannot animate, so it jumps to the end.
    void Scale(engine::Ref<engine::SceneObject> part, const engine::Curve& curve, CustomAnimator::Handles& channel,
               engine::Callback<> onEnd = {});

    engine::Ref<engine::SceneObject> pivot;
    engine::Ref<engine::SceneObject> indicator;
    engine::Ref<engine::Collider> collider;
    engine::Curve showCurve;
    engine::Curve hideCurve;
    engine::Curve activationCurve;
    engine::Curve deactivationCurve;
    engine::Ref<engine::SceneObject> reason;  ///< Optional: shown with the reason in the text below it.
    std::string lockedText;
    std::string notEnoughMoneyText;
    std::string stepOffAndOnText;

    Wait saying = Wait::None;
    bool active = false;
    bool visible = false;
    CustomAnimator::Handles visibilityCoroutines;
    CustomAnimator::Handles activationCoroutines;
};
