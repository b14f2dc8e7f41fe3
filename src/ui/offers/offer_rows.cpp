/*
 * Fills the rows of the tickets pop-up: packs, the daily offer and exchanges. A pack row gets its
 * buy action from outside, while the other two share one flow, in which Setup stores the offer,
 * ShowAvailability wires the button, and a click either takes the offer or shows the hint. The
 * subclasses decide only whether the offer is available and how it is settled. A daily row also
 * polls its timer each frame, so it can become available while on screen.
 */
#include "ui/offers/offer_rows.h"

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "state/save/game_data_manager.h"
#include "ui/displays/popup.h"
#include "ui/offers/clock_reading.h"
#include "ui/offers/daily_offer_timer.h"
#include "ui/offers/game_purchaser.h"
#include "ui/screens/game_ui.h"

namespace UI::FullscreenPopUps::TicketsOffer {

void OfferRow::Describe(engine::Type<OfferRow>& type) {
    using Self = OfferRow;
    type.Field("icon", &Self::icon)
        .Field("iconBackground", &Self::iconBackground)
        .Field("iconGlow", &Self::iconGlow)
        .Field("backgroundImage", &Self::backgroundImage);
}

void OfferRow::SetupIcon(const ResourceAmount& gain) {
    // Only the sprite depends on the gain having one; both colours below are set for every gain.
    if (gain.CustomIcon()) icon->SetSprite(*gain.CustomIcon());
    iconBackground->SetColor(gain.IconBackgroundColor());
    iconGlow->SetColor(gain.IconGlowColor());
}

void OfferRow::SetupBackground(const ResourceAmount& gain) {
    if (gain.CustomBackground()) backgroundImage->SetSprite(*gain.CustomBackground());
}

void TicketsOfferItem::Describe(engine::Type<TicketsOfferItem>& type) {
    using Self = TicketsOfferItem;
    type.Base<OfferRow>()
        .Field("priceLabel", &Self::priceLabel)
        .Field("amountLabel", &Self::amountLabel)
        .Field("oldAmountLabel", &Self::oldAmountLabel)
        .Field("buyButton", &Self::buyButton)
        .Field("buttonImage", &Self::buttonImage)
        .Field("buttonSprite", &Self::buttonSprite)
        .Field("textColor", &Self::textColor);
}

void TicketsOfferItem::Setup(std::string_view price, const ResourceAmount& tickets, std::function<void()> buyAction) {
    // With a multiplier of 2, a pack of 50 shows 100, and the old label shows 50. With 1, the old
    // label is hidden and the template's button sprite and price colour stay.
    const int multiplier = GamePurchaser::TicketPackMultiplier();
    priceLabel->SetText(price);
    amountLabel->SetText(std::to_string(tickets.Amount() * multiplier));
    oldAmountLabel->Object().SetActive(multiplier > 1);
    if (multiplier > 1) {
        oldAmountLabel->SetText(std::to_string(tickets.Amount()));
        buttonImage->SetSprite(buttonSprite);
        priceLabel->SetColor(textColor);
    }
    SetupIcon(tickets);
    SetupBackground(tickets);
    buyButton->onClick.Add(this, std::move(buyAction));
}

void ResourceOfferUI::Describe(engine::Type<ResourceOfferUI>& type) {
    using Self = ResourceOfferUI;
    type.Base<OfferRow>()
        .Field("priceToSpendText", &Self::priceToSpendText)
        .Field("amountToGainText", &Self::amountToGainText)
        .Field("exchangeButton", &Self::exchangeButton)
        .Field("offerAvailableButtonColor", &Self::offerAvailableButtonColor)
        .Field("offerNotAvailableButtonColor", &Self::offerNotAvailableButtonColor)
        .Field("offerNotAvailableTextColor", &Self::offerNotAvailableTextColor)
        .Field("popup", &Self::popup);
}

void ResourceOfferUI::Setup(const ResourceExchangeOffer& newOffer) {
    // Stored before anything else, because OfferAvailable in the exchange row reads its price from
    // this copy.
    offer = newOffer;
    ShowAvailability();
    SetupIcon(offer.ResourceToGain());
    SetupBackground(offer.ResourceToGain());
    amountToGainText->SetText(std::to_string(offer.ResourceToGain().Amount()));
}

void ResourceOfferUI::ShowAvailability() {
    const bool available = OfferAvailable();
    exchangeButton->GetComponent<engine::Image>()->SetColor(available ? offerAvailableButtonColor
                                                                      : offerNotAvailableButtonColor);
    priceToSpendText->SetColor(available ? engine::White : offerNotAvailableTextColor);

    // A daily row comes through here again when its wait ends. Without the removal, its button
    // would keep the hint's action beside Take.
    exchangeButton->onClick.RemoveAll();
    if (available) {
        exchangeButton->onClick.Add(this, &ResourceOfferUI::Take);
    } else {
        exchangeButton->onClick.Add(this, [this] { popup->ShowPopup(); });
    }
}

void ResourceOfferUI::Take() {
    // Disabled before anything is granted, so that a second click cannot take the same offer
    // again.
    exchangeButton->SetInteractable(false);
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    const ResourceAmount& gain = offer.ResourceToGain();
    // The gain is added first, then Settle closes the deal: an exchange of 10 for 500 adds 500
    // here and removes 10 there.
    GameDataManager::I()->Profile().AddResource(gain.Data()->Type(), gain.Amount());
    Settle();
}

void DailyResourceOfferUI::Describe(engine::Type<DailyResourceOfferUI>& type) {
    type.Base<ResourceOfferUI>().Field("newOfferAvailableIndicator", &DailyResourceOfferUI::newOfferAvailableIndicator);
}

bool DailyResourceOfferUI::OfferAvailable() const {
    return DailyOfferTimer::TimeLeftTillOfferAvailable() <= 0;
}

void DailyResourceOfferUI::OnFrame() {
    // The flag starts out true even if the offer is ready, so the first frame then hides the popup
    // and ends the polling.
    if (!updateTimer) return;
    const ClockReading left(DailyOfferTimer::TimeLeftTillOfferAvailable());
    // Two digits each: 1 hour, 2 minutes and 3 seconds read 01:02:03.
    popup->SetText(fmt::format("Offer In:\n{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds));
    if (!OfferAvailable()) return;
    // Swaps the button's action from the hint to Take. This runs once, as the flag cleared below
    // stops later frames at the top.
    ShowAvailability();
    popup->Object().SetActive(false);
    updateTimer = false;
}

void DailyResourceOfferUI::ShowAvailability() {
    // Reached from the base Setup as well as from OnFrame, so the indicator and the button change
    // together.
    ResourceOfferUI::ShowAvailability();
    newOfferAvailableIndicator->SetActive(OfferAvailable());
}

void DailyResourceOfferUI::Settle() {
    // Nothing leaves the wallet here; claiming is recorded with the timer alone.
    DailyOfferTimer::OnCurrentOfferClaimed();
}

void ResourceExchangeOfferUI::Setup(const ResourceExchangeOffer& newOffer) {
    // The base must run first, since it stores the offer whose price is written next. A daily row
    // has no such step and keeps its template's price text.
    ResourceOfferUI::Setup(newOffer);
    SetupPriceText();
}

void ResourceExchangeOfferUI::SetupPriceText() {
    const ResourceAmount& price = offer.ResourceToSpend();
    priceToSpendText->SetText(price.Data()->SpriteTag() + std::to_string(price.Amount()));
}

bool ResourceExchangeOfferUI::OfferAvailable() const {
    const ResourceAmount& price = offer.ResourceToSpend();
    // An exact match is enough: with a price of 10, a wallet of 10 can pay and one of 9 cannot.
    return GameDataManager::I()->Profile().GetResourceSaveByType(price.Data()->Type()).amount >= price.Amount();
}

void ResourceExchangeOfferUI::Settle() {
    const ResourceAmount& price = offer.ResourceToSpend();
    GameDataManager::I()->Profile().RemoveResource(price.Data()->Type(), price.Amount());
}

}  // namespace UI::FullscreenPopUps::TicketsOffer
