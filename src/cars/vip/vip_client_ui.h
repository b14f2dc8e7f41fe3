#pragma once
#include "core/transitions/custom_animator.h"

class RewardedPitStop;
namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
namespace UI::Elements {
class WatchAdButtonTicket;
}

/// What stands above a waiting VIP: the offer while the player is near, and else a marker. Its object stays active.
class VipClientUI : public engine::Component {
public:
    static void Describe(engine::Type<VipClientUI>& type);

    void Initialize(RewardedPitStop& owner);
    /// Sets the offer up for the car that is waiting.
    void OnArrived(engine::Callback<> onAdFinish);
    /// Hides both parts. The button is dead from now, though it takes a moment to go.
    void OnOfferClosed();

    // These two do nothing before `Initialize`.
    void UpdateActiveUIVisibility(bool show, bool animate) { SetVisible(offer, show, animate); }
    void UpdateInactiveUIVisibility(bool show, bool animate) { SetVisible(marker, show, animate); }
    /// Fades it in or out, whichever part is shown.
    void ToggleAlpha(bool enable);
    /// Pops whichever part is shown again, to catch the player's eye.
    void Beckon();

private:
    struct Part {
        engine::Ref<engine::SceneObject> object;
        bool visible = false;
        CustomAnimator::Handles handles;
    };

    void SetVisible(Part& part, bool show, bool animate);

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> activeUIRectTransform;
    engine::Ref<engine::RectTransform> inactiveUIRectTransform;
    engine::Ref<engine::Text> resourceText;        ///< Optional.
    engine::Ref<engine::Text> markerResourceText;  ///< Optional: the same reward, on the marker.
    float resourceIconSize = 2;
    float resourceTextSize = 1.5f;
    engine::Ref<UI::Elements::WatchAdButtonTicket> adButton;
    engine::Curve showCurve;  ///< Also drives the fade.
    engine::Curve hideCurve;

    engine::Ref<RewardedPitStop> rewardedPitStop;
    Part offer;
    Part marker;
    CustomAnimator::Handles fadeHandles;
};
