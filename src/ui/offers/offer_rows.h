#pragma once
#include <string_view>

#include "ui/offers/resource_exchange_offer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class Popup;

namespace UI::FullscreenPopUps::TicketsOffer {

/// The picture on an entry of the tickets pop-up.
class OfferRow : public engine::Component {
public:
    static void Describe(engine::Type<OfferRow>& type);

protected:
    // Where the gain has no picture of its own, the template's stays.
    void SetupIcon(const ResourceAmount& gain);
    void SetupBackground(const ResourceAmount& gain);

private:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> iconBackground;
    engine::Ref<engine::Image> iconGlow;
    engine::Ref<engine::Image> backgroundImage;
};

/// A ticket pack. It shows what taking it would grant.
class TicketsOfferItem final : public OfferRow {
public:
    static void Describe(engine::Type<TicketsOfferItem>& type);

    void Setup(std::string_view price, const ResourceAmount& tickets, std::function<void()> buyAction);

private:
    engine::Ref<engine::Text> priceLabel;
    engine::Ref<engine::Text> amountLabel;
    engine::Ref<engine::Text> oldAmountLabel;  ///< The plain amount, while amounts are doubled.
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Image> buttonImage;
    engine::Sprite buttonSprite;  ///< While amounts are doubled,
    engine::Color textColor;      ///< as is this, of the price.
};

/// What the daily offer and an exchange share: a button that grants the gain, or says why it cannot.
class ResourceOfferUI : public OfferRow {
public:
    static void Describe(engine::Type<ResourceOfferUI>& type);

    virtual void Setup(const ResourceExchangeOffer& newOffer);
    virtual bool OfferAvailable() const = 0;

protected:
    /// Colours the button, and gives it its action, by whether the offer is available now.
    virtual void ShowAvailability();
    /// Takes the offer's price. The gain has been added.
    virtual void Settle() = 0;

    ResourceExchangeOffer offer;
    engine::Ref<engine::Text> priceToSpendText;
    engine::Ref<Popup> popup;

private:
    void Take();

    engine::Ref<engine::Text> amountToGainText;
    engine::Ref<engine::Button> exchangeButton;
    engine::Color offerAvailableButtonColor;
    engine::Color offerNotAvailableButtonColor;
    engine::Color offerNotAvailableTextColor;
};

/// The free offer, which comes back when `DailyOfferTimer` runs out.
class DailyResourceOfferUI final : public ResourceOfferUI {
public:
    static void Describe(engine::Type<DailyResourceOfferUI>& type);

    bool OfferAvailable() const override;

private:
    void OnFrame() override;
    void ShowAvailability() override;
    void Settle() override;

    engine::Ref<engine::SceneObject> newOfferAvailableIndicator;

    bool updateTimer = true;
};

/// Turns one kind into another. Whether the wallet can pay is decided when the row is built.
class ResourceExchangeOfferUI final : public ResourceOfferUI {
public:
    void Setup(const ResourceExchangeOffer& newOffer) override;
    bool OfferAvailable() const override;

private:
    void SetupPriceText();
    void Settle() override;
};

}  // namespace UI::FullscreenPopUps::TicketsOffer
