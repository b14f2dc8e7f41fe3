#pragma once
#include <vector>

#include "ui/offers/in_app_purchases.h"
#include "ui/screens/pop_up_screen.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

class ResourceExchangeOfferData;

namespace UI::FullscreenPopUps::TicketsOffer {

class DailyResourceOfferUI;
class ResourceExchangeOfferUI;
class TicketsOfferItem;

/// The ticket packs, and below them the daily offer and the exchanges. Each opening builds its rows anew.
class TicketsOfferPopUp final : public FullscreenPopUp {
public:
    static void Describe(engine::Type<TicketsOfferPopUp>& type);

    void Open() override;

    /// The packs. Empty until it has been opened.
    const std::vector<InAppPurchaseResources>& Resources() const { return ticketPackResources; }

private:
    void BuildPackRows();
    void BuildResourceOfferRows();

    engine::Ref<TicketsOfferItem> packRowTemplate;
    engine::Ref<engine::SceneObject> ticketOfferContent;
    engine::Ref<engine::SceneObject> defaultText;
    engine::Ref<engine::SceneObject> firstTimeText;  ///< In its place, until a first pack has been taken.
    engine::Ref<ResourceExchangeOfferUI> exchangeRowTemplate;
    engine::Ref<DailyResourceOfferUI> dailyRowTemplate;
    engine::Ref<engine::SceneObject> moneyOfferContent;
    engine::Asset<ResourceExchangeOfferData> resourceExchangeOfferData;
    engine::Ref<engine::ScrollView> scrollRect;

    std::vector<InAppPurchaseResources> ticketPackResources;
};

}  // namespace UI::FullscreenPopUps::TicketsOffer

namespace UI::Elements::Currency {

/// Makes the button beside it, the HUD's ticket counter, open the tickets pop-up.
class TicketCurrency : public engine::Component {
public:
    /// Reports the opening.
    static void OpenTicketsOffer();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Button> button;
};

}  // namespace UI::Elements::Currency
