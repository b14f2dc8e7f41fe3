/*
 * Opens the tickets pop-up from the HUD and fills it with rows. Each opening clears both
 * containers and instantiates one row per pack and per exchange offer, so the rows reflect the
 * multiplier, wallet and timer of that moment. The pack list itself is fetched only once and then
 * reused.
 */
#include "ui/offers/tickets_offer.h"

#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "state/config/asset_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/placements.h"
#include "ui/offers/game_purchaser.h"
#include "ui/offers/offer_rows.h"
#include "ui/screens/game_ui.h"

namespace UI::FullscreenPopUps::TicketsOffer {
void TicketsOfferPopUp::Describe(engine::Type<TicketsOfferPopUp>& type) {
    using Self = TicketsOfferPopUp;
    type.Base<FullscreenPopUp>()
        .Field("packRowTemplate", &Self::packRowTemplate)
        .Field("ticketOfferContent", &Self::ticketOfferContent)
        .Field("defaultText", &Self::defaultText)
        .Field("firstTimeText", &Self::firstTimeText)
        .Field("exchangeRowTemplate", &Self::exchangeRowTemplate)
        .Field("dailyRowTemplate", &Self::dailyRowTemplate)
        .Field("moneyOfferContent", &Self::moneyOfferContent)
        .Field("resourceExchangeOfferData", &Self::resourceExchangeOfferData)
        .Field("scrollRect", &Self::scrollRect);
}

void TicketsOfferPopUp::Open() {
    if (ticketPackResources.empty()) ticketPackResources = Core::AssetManager::I()->InAppPurchases().TicketPacks();
    FullscreenPopUp::Open();

    // Exactly one of the two texts is active, chosen by the profile's flag.
    const bool firstTime = !GameDataManager::I()->Profile().alreadyPurchasedX2Tickets;
    firstTimeText->SetActive(firstTime);
    defaultText->SetActive(!firstTime);
    BuildPackRows();
    BuildResourceOfferRows();
    // Comes last, when the new rows are in place.
    scrollRect->ScrollToStart();
}

void TicketsOfferPopUp::BuildPackRows() {
    // Immediate, so that the old rows are gone before new ones join the same parent.
    TransformExt::DestroyChildren(*ticketOfferContent, /*immediate=*/true);
    for (const InAppPurchaseResources& pack : ticketPackResources) {
        const auto row = engine::Instantiate(*packRowTemplate, {.parent = ticketOfferContent});
        // A pack shows only its first resource, and at() throws if it has none.
        row->Setup(pack.PriceLabel(), pack.Resources().at(0),
                   [id = pack.ID()] { GamePurchaser::PurchasedTickets(id); });
    }
}

void TicketsOfferPopUp::BuildResourceOfferRows() {
    TransformExt::DestroyChildren(*moneyOfferContent, /*immediate=*/true);
    for (const ResourceExchangeOffer& offer : resourceExchangeOfferData->Offers()) {
        // Held as the base type so that one call serves both kinds; Setup is virtual, so an
        // exchange row still writes its price.
        engine::Ref<ResourceOfferUI> rowTemplate = exchangeRowTemplate;
        if (offer.IsFreeOffer()) rowTemplate = dailyRowTemplate;
        engine::Instantiate(*rowTemplate, {.parent = moneyOfferContent})->Setup(offer);
    }
}

}  // namespace UI::FullscreenPopUps::TicketsOffer

namespace UI::Elements::Currency {

void TicketCurrency::OpenTicketsOffer() {
    Placements::Report("ticket_offer_opened");
    GameUI::I()->OpenPopUp(PopUpType::Tickets);
}

void TicketCurrency::OnEnable() {
    button = GetComponent<engine::Button>();
    button->onClick.Add(this, [] { OpenTicketsOffer(); });
}

void TicketCurrency::OnDisable() {
    // Clears all of the button's click actions, so that enabling it again does not open the pop-up
    // twice per click.
    if (button) button->onClick.RemoveAll();
}

}  // namespace UI::Elements::Currency
