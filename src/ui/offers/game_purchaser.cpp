#include "ui/offers/game_purchaser.h"

#include <algorithm>

#include "sdk/quorlent.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"
#include "ui/offers/starter_pack_offer.h"
#include "ui/offers/tickets_offer.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace GamePurchaser {
namespace {

constexpr int FirstTicketPackMultiplier = 2;

Core::Storage::Data::Player& Profile() {
    return GameDataManager::I()->Profile();
}

/// Null when that pop-up has no such pack.
template <class PopUp>
const InAppPurchaseResources* FindPack(PopUpType type, std::string_view id) {
    const auto& packs = GameUI::I()->GetPopUp(type).As<PopUp>()->Resources();
    const auto found = std::ranges::find(packs, id, &InAppPurchase::ID);
    return found != packs.end() ? &*found : nullptr;
}

void Grant(const InAppPurchaseResources& pack, int multiplier = 1) {
    for (const ResourceAmount& part : pack.Resources())
        Profile().AddResource(part.Data()->Type(), part.Amount() * multiplier);
}

}  // namespace

void ApplyNoAds(bool justBought) {
    Quorlent::NoAds();
    Quorlent::HideBanner();
    Profile().noAds = true;
    GameDataManager::I()->Save();
    if (justBought) Profile().AddResource(ResourceType::RewardTicket, Quorlent::RemoteConfig().noAdsTicketAmount);
    if (GameUI::I()) GameUI::I()->GameplayScreen()->RefreshNoAdsButton();
}

void PurchasedNoAds(std::string_view /*id*/) {
    // Ahead of the rest, or the returning HUD would resume an ad break that the pop-up had interrupted.
    Profile().noAds = true;
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    ApplyNoAds(true);
    Events::Game().OnNoAdsBought.Raise();
}

void PurchasedTickets(std::string_view id) {
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    const auto* pack = FindPack<UI::FullscreenPopUps::TicketsOffer::TicketsOfferPopUp>(PopUpType::Tickets, id);
    if (!pack) throw std::out_of_range("There is no ticket pack " + std::string(id));
    Grant(*pack, TicketPackMultiplier());
    Profile().alreadyPurchasedX2Tickets = true;
}

void PurchasedStarterPack(std::string_view id) {
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    const auto* pack = FindPack<StarterPackOfferPopUp>(PopUpType::StarterPack, id);
    if (!pack) return;
    Grant(*pack);
    // Last, because it saves: no file may say that the pack was taken without holding its contents.
    Profile().SetStarterPackPurchased();
    GameUI::I()->GameplayScreen()->RefreshStarterPackButton();
}

int TicketPackMultiplier() {
    return Profile().alreadyPurchasedX2Tickets ? 1 : FirstTicketPackMultiplier;
}

}  // namespace GamePurchaser
