/*
 * Connects an advert construction to the panel that offers its advert. Initialize stores the owner
 * and binds the camera, Setup passes the advert and its callback on to the button, and
 * UpdateVisibility derives the panel's state from the owner.
 */
#include "ui/adverts/construction_for_rewarded_ad_ui.h"

#include "engine/data/type.h"
#include "engine/widgets/rect_transform.h"
#include "ui/adverts/watch_ad_button.h"
#include "world/rewards/construction_for_rewarded_ad.h"

void ConstructionForRewardedAdUI::Describe(engine::Type<ConstructionForRewardedAdUI>& type) {
    type.Base<WorldDisplay>()
        .Field("rectTransformToScale", &ConstructionForRewardedAdUI::rectTransformToScale)
        .Field("adButton", &ConstructionForRewardedAdUI::adButton);
}

engine::Ref<engine::Component> ConstructionForRewardedAdUI::Body() const {
    return rectTransformToScale;
}

void ConstructionForRewardedAdUI::Initialize(ConstructionForRewardedAd& owner) {
    construction = owner;
    BindCamera();
    // Applied without animation, so the panel starts in the right state.
    UpdateVisibility(false);
}

void ConstructionForRewardedAdUI::Setup(std::string rewardedAdId, engine::Callback<> onAdFinish) {
    adButton->Setup(std::move(rewardedAdId), std::move(onAdFinish));
}

void ConstructionForRewardedAdUI::UpdateVisibility(bool animate) {
    // A finished construction keeps its panel hidden even while the player is still interacting
    // with it.
    if (construction) SetVisible(!construction->Completed() && construction->InteractionInProgress(), animate);
}
