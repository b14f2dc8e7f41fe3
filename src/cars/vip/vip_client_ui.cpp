/*
 * Shows a VIP's offer or its marker, and fades the whole canvas as the player comes and goes.
 * `Initialize` must run first: it stores the owner and binds the two parts. Both parts go through
 * `SetVisible`, which keeps the wanted state apart from the object's active state, because a part
 * being hidden stays active until its animation ends. Fading works on the canvas group and leaves
 * the parts' states alone.
 */
#include "cars/vip/vip_client_ui.h"

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "core/transitions/transform_transitions.h"
#include "core/transitions/widget_transitions.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent_config.h"
#include "ui/adverts/placements.h"
#include "ui/adverts/reward_line.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/camera/camera_manager.h"

namespace {

constexpr float FadeSeconds = 0.5f;

}  // namespace

void VipClientUI::Describe(engine::Type<VipClientUI>& type) {
    type.Field("canvas", &VipClientUI::canvas)
        .Field("canvasGroup", &VipClientUI::canvasGroup)
        .Field("activeUIRectTransform", &VipClientUI::activeUIRectTransform)
        .Field("inactiveUIRectTransform", &VipClientUI::inactiveUIRectTransform)
        .Field("resourceText", &VipClientUI::resourceText)
        .Field("markerResourceText", &VipClientUI::markerResourceText)
        .Field("resourceIconSize", &VipClientUI::resourceIconSize)
        .Field("resourceTextSize", &VipClientUI::resourceTextSize)
        .Field("adButton", &VipClientUI::adButton)
        .Field("showCurve", &VipClientUI::showCurve)
        .Field("hideCurve", &VipClientUI::hideCurve);
}

void VipClientUI::Initialize(RewardedPitStop& owner) {
    rewardedPitStop = owner;
    canvas->SetWorldCamera(CameraManager::I()->Camera());
    adButton->OnAdStarted().Add(&owner, &RewardedPitStop::OnAdStarted);
    offer.object = activeUIRectTransform->Object();
    marker.object = inactiveUIRectTransform->Object();
    // The owner and the part's object must be set by now: `SetVisible` returns without an owner
    // and uses the object at once.
    SetVisible(offer, false, false);
    SetVisible(marker, false, false);
}

void VipClientUI::OnArrived(engine::Callback<> onAdFinish) {
    adButton->Setup(Placements::InZone(QuorlentConfig::AD_REWARDED_VIP_CLIENT, rewardedPitStop->PitStop()->Zone()),
                    std::move(onAdFinish), {rewardedPitStop.Get(), &RewardedPitStop::OnAdFailed});
    // The owner must have stored the arrived car before this call.
    const int reward = rewardedPitStop->ArrivedCar()->GetTotalStageRewardAmount();
    for (const engine::Ref<engine::Text>& text : {resourceText, markerResourceText}) {
        if (text) text->SetText(RewardLine("Money", resourceIconSize, std::to_string(reward), resourceTextSize));
    }
}

void VipClientUI::OnOfferClosed() {
    // The button is cleaned before the hiding starts, since the parts stay on screen while they
    // shrink.
    adButton->Clean();
    SetVisible(offer, false, true);
    SetVisible(marker, false, true);
}

void VipClientUI::SetVisible(Part& part, bool show, bool animate) {
    if (!rewardedPitStop) return;
    // The new state is stored even if nothing is animated. Asking for the state a part already has
    // gives false here, so the animation is not replayed and the part settles at once.
    const bool changes = std::exchange(part.visible, show) != show;
    // A part must be active to be animated, so showing activates it up front, while hiding leaves
    // that to `settle`.
    if (show) part.object->SetActive(true);
    // The object and the flag are captured by value because this may run long after the call.
    // Restoring the scale matters when hiding too: the part is at full size when next activated.
    const engine::Callback<> settle{this, [object = part.object, show] {
                                        object->SetActive(show);
                                        object->SetLocalScale(engine::One);
                                    }};
    if (animate && changes && part.object->IsActive()) {
        CustomAnimator::Play(*this, TransitionLocalScale(part.object, show ? showCurve : hideCurve, settle),
                             part.handles);
    } else {
        CustomAnimator::Stop(part.handles);
        settle();
    }
}

// Replays the showing animation without touching `visible`. Hidden parts are skipped, and `settle`
// only restores the scale, so this can neither show nor hide a part.
void VipClientUI::Beckon() {
    for (Part* part : {&offer, &marker}) {
        if (!part->visible || !part->object->IsActive()) continue;
        const engine::Callback<> settle{this, [object = part->object] { object->SetLocalScale(engine::One); }};
        CustomAnimator::Play(*this, TransitionLocalScale(part->object, showCurve, settle), part->handles);
    }
}

void VipClientUI::ToggleAlpha(bool enable) {
    const float target = enable ? 1.f : 0.f;
    // Touches switch at once, while the alpha needs half a second to follow.
    canvasGroup->SetBlocksTouches(enable);
    // A running fade is stopped before the alpha is read, so it can't carry on after the early
    // return below.
    CustomAnimator::Stop(fadeHandles);
    if (canvasGroup->Alpha() == target) return;
    CustomAnimator::Play(*this, TransitionCanvasGroupAlpha(canvasGroup, FadeSeconds, 1 - target, target, showCurve),
                         fadeHandles);
}
