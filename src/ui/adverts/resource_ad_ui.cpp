/*
 * Fills and shows the offer above a rewarded pickup, as a panel and a smaller inactive badge.
 * Setup must come first: it stores the pickup, from which Kind gets the resource's icon, then
 * writes the amounts, prepares the badge and hands the advert to the button. After that the panel
 * and the badge are switched separately. The variant with two options adds a ticket button that
 * leads to the same success callback.
 */
#include "ui/adverts/resource_ad_ui.h"

#include "core/helpers/math_ext.h"
#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "ui/adverts/placements.h"
#include "ui/adverts/reward_line.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/pop_up_screen.h"
#include "world/resources/resource_data.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/spawning/resource_spawner.h"

namespace UI::Elements::ResourceAds {

void ResourceAdUI::Describe(engine::Type<ResourceAdUI>& type) {
    type.Base<WorldDisplay>()
        .Field("rect", &ResourceAdUI::rect)
        .Field("inactiveRect", &ResourceAdUI::inactiveRect)
        .Field("inactiveResourceImage", &ResourceAdUI::inactiveResourceImage)
        .Field("inactiveRectIconOnlyWidth", &ResourceAdUI::inactiveRectIconOnlyWidth)
        .Field("adButton", &ResourceAdUI::adButton)
        .Field("resourceText", &ResourceAdUI::resourceText)
        .Field("inactiveResourceText", &ResourceAdUI::inactiveResourceText)
        .Field("resourceIconSize", &ResourceAdUI::resourceIconSize)
        .Field("resourceTextSize", &ResourceAdUI::resourceTextSize);
}

engine::Ref<engine::Component> ResourceAdUI::Body() const {
    return rect;
}

const ResourceData& ResourceAdUI::Kind() const {
    return *rewardedPickup->Spawner()->Data();
}

void ResourceAdUI::Setup(ResourceRewardedPickup& pickup, int amount, const engine::Callback<>& onAdFinish) {
    // Stored first, because the next two calls reach the resource through it.
    rewardedPickup = pickup;
    UpdateRewardAmount(amount);
    SetupInactiveUI();
    adButton->Setup(pickup.RewardAdId(), onAdFinish);
    // Setup can run again on the same button, and without the removal one press would be reported
    // more than once.
    adButton->OnAdStarted().Remove(this);
    adButton->OnAdStarted().Add(this, [] { Placements::Report("resource_ad_pickup_ui_pressed"); });
    DisableUI();
}

void ResourceAdUI::UpdateRewardAmount(int amount) {
    const std::string& sprite = Kind().IconSpriteAsset();
    resourceText->SetText(RewardLine(sprite, resourceIconSize, std::to_string(amount), resourceTextSize));
    // The badge gets the formatted amount, rounded up, while the panel above gets every digit.
    inactiveResourceText->SetText(
        RewardLine(sprite, resourceIconSize, MathExt::FormatNumber(amount, RoundingType::Up), resourceTextSize));
}

void ResourceAdUI::SetupInactiveUI() {
    const bool iconOnly = Quorlent::RemoteConfig().adRewardedPickupIconOnly;
    // Exactly one of the two is on: the icon alone, or the line that holds both sprite and amount.
    inactiveResourceText->Object().SetActive(!iconOnly);
    inactiveResourceImage->Object().SetActive(iconOnly);
    inactiveResourceImage->SetSprite(Kind().Icon());
    // Only the width changes; the height is read back and kept.
    if (iconOnly) inactiveRect->SetSizeDelta({inactiveRectIconOnlyWidth, inactiveRect->SizeDelta().y});
}

void ResourceAdUI::UpdateVisibility(bool show, bool animate) {
    // A panel that is already visible is only kept switched on, so repeated calls neither restart
    // the animation nor report again.
    if (show && Visible()) return EnableUI();
    SetVisible(show, animate);
    // Reported only for an animated appearance, and only if the object really is active after the
    // change.
    if (show && animate && Object().IsActive()) Placements::Report("resource_ad_pickup_ui_shown");
}

void ResourceAdUI::UpdateInactiveVisibility(bool toggle) {
    inactiveRect->Object().SetActive(toggle);
}

void ResourceAdUITwoOptions::Describe(engine::Type<ResourceAdUITwoOptions>& type) {
    type.Base<ResourceAdUI>().Field("ticketButton", &ResourceAdUITwoOptions::ticketButton);
}

void ResourceAdUITwoOptions::Setup(ResourceRewardedPickup& pickup, int amount, const engine::Callback<>& onAdFinish) {
    ResourceAdUI::Setup(pickup, amount, onAdFinish);
    // Drops the click handler of an earlier Setup, so that a ticket cannot pay out for the
    // previous offer.
    Reset();
    ticketButton->onClick.Add(this, [this, onAdFinish] { OnClick(onAdFinish); });
}

void ResourceAdUITwoOptions::Reset() {
    ticketButton->onClick.RemoveAll();
}

void ResourceAdUITwoOptions::OnClick(const engine::Callback<>& onSuccess) {
    // Without a ticket the handler stays in place, so the player can come back from the pop-up and
    // press again.
    if (!TrySpendRewardTicket()) return GameUI::I()->OpenPopUp(PopUpType::Tickets);
    // The button can still be hit while the panel shrinks away.
    Reset();
    onSuccess();
}

}  // namespace UI::Elements::ResourceAds
