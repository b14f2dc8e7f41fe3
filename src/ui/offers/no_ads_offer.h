#pragma once
#include "engine/motion/tween.h"
#include "ui/screens/pop_up_screen.h"

namespace engine {
class Text;
}
namespace UI::SelectGarage {
class PreviewObject;
}

class YoYoButton;

/// The HUD's way to the no-ads offer. It appears after the player's first ad break.
class NoAdsButton : public engine::Component {
public:
    static void Describe(engine::Type<NoAdsButton>& type);

    void Setup(bool noAdsPurchased);
    /// The first time ever, this starts the discount's clock.
    void ShowNoAdsButton();
    void HideNoAdsButton();
    void ShowNoAdsButtonAfterFirstInterstitial();

private:
    float buttonTargetScale = 1;  ///< Not read: it grows to the scale of its object.
    float scaleUpDuration = 1;
    engine::Ease scaleUpEase = engine::Ease::OutBack;
    float delayBeforeScaleUp = 0;
    engine::Ref<YoYoButton> yoYoButton;  ///< Enabled once the button has grown.

    engine::Tween scaleUp;
};

namespace UI::FullscreenPopUps {

/// Offers the advert-free mode: as its discounted variant, with a countdown, until the discount's clock runs out.
class NoAdsOfferPopUp final : public FullscreenPopUp {
public:
    static void Describe(engine::Type<NoAdsOfferPopUp>& type);

    void Open() override;
    void Close() override;
    /// Opens it with the discount, whatever the clock says.
    void OpenForceDiscount();

    bool IsDiscountExpired() const { return !discountForced && discountTimeLeft <= 0; }
    /// Shows the variant that holds now.
    void DiscountValidityCheck();

    void BuyButton();
    void BuyDiscountButton();

private:
    void OnFrame() override;

    void ShowTimeLeft();

    engine::Ref<SelectGarage::PreviewObject> previewObject;
    engine::Ref<engine::SceneObject> buyButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> ticketText;
    engine::Ref<engine::SceneObject> discountBuyButton;
    engine::Ref<engine::SceneObject> discountTimerHolder;
    engine::Ref<engine::Text> discountTimerText;
    engine::Ref<engine::Text> discountOldPriceText;
    engine::Ref<engine::Text> discountPriceText;

    bool discountForced = false;
    double discountTimeLeft = 0;  ///< Seconds.
};

}  // namespace UI::FullscreenPopUps
