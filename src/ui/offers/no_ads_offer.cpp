/*
 * Brings the no-ads offer to the player through a HUD button and the pop-up it belongs to. Setup
 * keeps the button hidden until a first interstitial has been watched, and showing it for the
 * first time stores the start of the discount in the profile. On opening, the pop-up turns that
 * stored time into seconds left, counts them down each frame, and swaps to the full-price variant
 * when they run out. Either buy action hands its own offer's ID to GamePurchaser.
 */
#include "ui/offers/no_ads_offer.h"

#include <fmt/format.h>

#include "core/buttons/yoyo_button.h"
#include "engine/data/type.h"
#include "engine/platform/wall_clock.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "state/config/asset_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/ad_break_pop_up.h"
#include "ui/offers/clock_reading.h"
#include "ui/offers/game_purchaser.h"
#include "ui/offers/in_app_purchases.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/texture_renderer.h"
#include "ui/screens/game_ui.h"

namespace {

// Only feeds the countdown: 9999 seconds is 2 hours, 46 minutes and 39 seconds. While
// discountForced is set, the discount holds whatever this number is.
constexpr double ForcedDiscountSeconds = 9999;

const InAppPurchasesData& Catalogue() {
    return Core::AssetManager::I()->InAppPurchases();
}

}  // namespace

void NoAdsButton::Describe(engine::Type<NoAdsButton>& type) {
    using Self = NoAdsButton;
    type.Field("buttonTargetScale", &Self::buttonTargetScale)
        .Field("scaleUpDuration", &Self::scaleUpDuration)
        .Field("scaleUpEase", &Self::scaleUpEase)
        .Field("delayBeforeScaleUp", &Self::delayBeforeScaleUp)
        .Field("yoYoButton", &Self::yoYoButton);
}

void NoAdsButton::Setup(bool noAdsPurchased) {
    // Removed first, so that calling Setup again cannot leave the button subscribed twice or,
    // after a purchase, still waiting to appear.
    AdBreakPopUp::OnInterstitialEnded().Remove(this);
    if (noAdsPurchased) return HideNoAdsButton();
    if (GameDataManager::I()->Profile().firstInterstitialWatched) return ShowNoAdsButton();
    AdBreakPopUp::OnInterstitialEnded().Add(this, &NoAdsButton::ShowNoAdsButtonAfterFirstInterstitial);
    HideNoAdsButton();
}

void NoAdsButton::ShowNoAdsButton() {
    auto& profile = GameDataManager::I()->Profile();
    // Anything below 1 counts as not started. Once set, the value is kept, so hiding and showing
    // the button does not restart the discount.
    if (profile.noAdsDiscountStartTime < 1) profile.noAdsDiscountStartTime = engine::WallClock::Get().UnixSeconds();

    scaleUp.Kill(true);  // So that a half-grown scale is not taken for the full one.
    Object().SetActive(true);
    // Read before the scale is zeroed, or the tween would have zero as its target.
    const engine::Vec3 fullScale = Object().LocalScale();
    Object().SetLocalScale(engine::Zero);
    scaleUp = engine::Tweens::Scale(Object(), fullScale, scaleUpDuration)
                  .SetEase(scaleUpEase)
                  .SetDelay(delayBeforeScaleUp)
                  .OnComplete(this, [this] { yoYoButton->SetEnabled(true); });
}

void NoAdsButton::HideNoAdsButton() {
    scaleUp.Kill();
    Object().SetActive(false);
}

void NoAdsButton::ShowNoAdsButtonAfterFirstInterstitial() {
    // Answers one interstitial only, since the button needs no further signal once it is shown.
    AdBreakPopUp::OnInterstitialEnded().Remove(this);
    ShowNoAdsButton();
}

namespace UI::FullscreenPopUps {

void NoAdsOfferPopUp::Describe(engine::Type<NoAdsOfferPopUp>& type) {
    using Self = NoAdsOfferPopUp;
    type.Base<FullscreenPopUp>()
        .Field("previewObject", &Self::previewObject)
        .Field("buyButton", &Self::buyButton)
        .Field("priceText", &Self::priceText)
        .Field("ticketText", &Self::ticketText)
        .Field("discountBuyButton", &Self::discountBuyButton)
        .Field("discountTimerHolder", &Self::discountTimerHolder)
        .Field("discountTimerText", &Self::discountTimerText)
        .Field("discountOldPriceText", &Self::discountOldPriceText)
        .Field("discountPriceText", &Self::discountPriceText)
        .Action("BuyButton", &Self::BuyButton)
        .Action("BuyDiscountButton", &Self::BuyDiscountButton);
}

void NoAdsOfferPopUp::Open() {
    FullscreenPopUp::Open();
    previewObject->Setup();
    previewObject->TogglePreview(true);

    const RemoteGameConfig& remote = Quorlent::RemoteConfig();
    const auto sinceStart = static_cast<double>(GameDataManager::I()->Profile().GetNoAdsDiscountDifference());
    // With a timer of 3600 and 600 seconds gone, 3000 remain. The profile is read once per
    // opening; OnFrame subtracts from this value afterwards.
    discountTimeLeft = discountForced ? ForcedDiscountSeconds : remote.noAdsDiscountTimer - sinceStart;
    priceText->SetText(Catalogue().noAdsOffer.PriceLabel());
    ticketText->SetText(std::to_string(remote.noAdsTicketAmount));
    ShowTimeLeft();
    DiscountValidityCheck();
}

void NoAdsOfferPopUp::Close() {
    FullscreenPopUp::Close();
    // The force lasts for one opening; the next ordinary one goes by the clock again.
    discountForced = false;
    if (previewObject) SelectGarage::TextureRenderer::I()->ReleasePreviewTexture(previewObject->GetPreview());
}

void NoAdsOfferPopUp::OpenForceDiscount() {
    popUpScreen->CloseActivePopUp();  // It may be this one, whose closing ends a forced discount.
    discountForced = true;
    GameUI::I()->OpenPopUp(PopUpType::NoAds);
}

void NoAdsOfferPopUp::DiscountValidityCheck() {
    const bool expired = IsDiscountExpired();
    // The two buy buttons exclude each other, and the timer goes with the discounted one.
    buyButton->SetActive(expired);
    discountBuyButton->SetActive(!expired);
    discountTimerHolder->SetActive(!expired);
    if (expired) return;
    discountOldPriceText->SetText(Catalogue().noAdsOffer.PriceLabel());
    discountPriceText->SetText(Catalogue().noAdsOfferDiscount.PriceLabel());
}

void NoAdsOfferPopUp::OnFrame() {
    // Once the time is up, each frame only reapplies the full-price variant and the countdown
    // stands still.
    if (IsDiscountExpired()) return DiscountValidityCheck();
    discountTimeLeft -= engine::Time::Delta();
    ShowTimeLeft();
}

void NoAdsOfferPopUp::ShowTimeLeft() {
    const ClockReading left(discountTimeLeft);
    discountTimerText->SetText(fmt::format("{:02}:{:02}", left.hours, left.minutes));
}

void NoAdsOfferPopUp::BuyButton() {
    GamePurchaser::PurchasedNoAds(Catalogue().noAdsOffer.ID());
}

void NoAdsOfferPopUp::BuyDiscountButton() {
    GamePurchaser::PurchasedNoAds(Catalogue().noAdsOfferDiscount.ID());
}

}  // namespace UI::FullscreenPopUps
