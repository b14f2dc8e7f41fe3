/*
 * Runs the display seen during play: it decides which buttons are offered, starts ad breaks and
 * sends button presses on to the screens, pop-ups and player they concern. What it shows depends
 * on the saved profile and the remote configuration, which are read anew at each check. `Open`
 * brings the level button and the compass up to date, while the starter pack and no-ads buttons
 * change only through their own refresh methods.
 */
#include "ui/screens/gameplay_screen.h"

#include "engine/data/type.h"
#include "engine/widgets/rect_transform.h"
#include "pawns/input/joystick.h"
#include "pawns/inventory/carry_inventory_content_ui.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"
#include "state/text.h"
#include "ui/adverts/ad_break_pop_up.h"
#include "ui/debug/debug_panel.h"
#include "ui/displays/currency_counter.h"
#include "ui/garages/level_select_panel.h"
#include "ui/offers/no_ads_offer.h"
#include "ui/offers/starter_pack_offer.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/pop_up_screen.h"

using QuorlentSpace::Quorlent;

void GameplayScreen::Describe(engine::Type<GameplayScreen>& type) {
    // The two overloads of `OpenStarterPackOffer` need lambdas to tell them apart, and each gets
    // an action name of its own.
    type.Base<GameScreen>()
        .Field("joystick", &GameplayScreen::joystick)
        .Field("moneyCounter", &GameplayScreen::moneyCounter)
        .Field("levelSelectPanel", &GameplayScreen::levelSelectPanel)
        .Field("adBreakPopUp", &GameplayScreen::adBreakPopUp)
        .Field("carryInventoryUI", &GameplayScreen::carryInventoryUI)
        .Field("saveLoadingRect", &GameplayScreen::saveLoadingRect)
        .Field("exitVehicleButton", &GameplayScreen::exitVehicleButton)
        .Field("starterPackButton", &GameplayScreen::starterPackButton)
        .Field("noAdsButton", &GameplayScreen::noAdsButton)
        .Field("compass", &GameplayScreen::compass)
        .Action("ExitVehicleButton", &GameplayScreen::ExitVehicleButton)
        .Action("OpenPauseScreen", &GameplayScreen::OpenPauseScreen)
        .Action("OpenSettingsScreen", &GameplayScreen::OpenSettingsScreen)
        .Action("OpenDebugPanel", &GameplayScreen::OpenDebugPanel)
        .Action(
            "OpenStarterPackOffer", +[](GameplayScreen& screen) { screen.OpenStarterPackOffer(); })
        .Action(
            "OpenStarterPackOfferOfLevel",
            +[](GameplayScreen& screen, int level) { screen.OpenStarterPackOffer(level); })
        .Action("OpenNoAdsForcedDiscountOffer", &GameplayScreen::OpenNoAdsForcedDiscountOffer)
        .Action("OpenNoAdsOffer", &GameplayScreen::OpenNoAdsOffer);
}

void GameplayScreen::Initialize() {
    // The base call finds the canvas group, without which the screen could not fade.
    GameScreen::Initialize();
    joystick->Object().SetActive(true);
    // The end of the tutorial can change the answer of `CanShowStarterPackButton`. The profile
    // must already say that it is done when the event is raised, or the button stays hidden.
    Events::Game().OnStartTutorialCompleted.Add(this, &GameplayScreen::RefreshStarterPackButton);
}

void GameplayScreen::Open() {
    // When the screen is already open, only the base method returns early; the steps below still
    // run, so a forced `OpenScreen` refreshes them.
    GameScreen::Open();
    levelSelectPanel->ToggleButton(CanShowLevelButton());
    // The garage screen keeps it hidden for as long as it is open.
    if (compass) compass->SetActive(!levelSelectPanel->Object().IsActiveSelf());
    // Comes after the base call, because `TriggerAdBreak` does nothing while this object is
    // inactive.
    if (adBreakPopUp->Ready()) TriggerAdBreak();
}

void GameplayScreen::Close() {
    // Does not ask `Opened`, so a switch between two other screens hides the compass as well.
    if (compass) compass->SetActive(false);
    GameScreen::Close();
}

bool GameplayScreen::CanShowLevelButton() const {
    // With one level unlocked there is nothing to choose from, so the button waits for the second
    // unless the configuration forces it.
    return Quorlent::RemoteConfig().uiAlwaysShowLevelButton || GameDataManager::I()->Profile().UnlockedLevelCount() > 1;
}

bool GameplayScreen::CanShowStarterPackButton() const {
    const auto& profile = GameDataManager::I()->Profile();
    // A blank milestone id means that the pack does not wait for the tutorial.
    const bool awaitsTutorial = !IsBlank(Quorlent::RemoteConfig().startTutorialEndMilestoneId);
    // Purchases are looked up by level: a pack bought on one level does not hide the button on
    // another. With a milestone set and the tutorial unfinished, the button stays hidden even if
    // nothing was bought.
    return !profile.IsStarterPackPurchased(profile.currentLevelIndex) && (!awaitsTutorial || profile.startTutorialDone);
}

void GameplayScreen::RefreshStarterPackButton() {
    starterPackButton->SetActive(CanShowStarterPackButton());
}

void GameplayScreen::TriggerAdBreak() {
    // `Ready` is asked in `Open` and not here, so a direct call reaches `TryShow` without that
    // test.
    if (!GameDataManager::I()->Profile().noAds && Object().IsActive() && Quorlent::RemoteConfig().adBreakEnabled) {
        adBreakPopUp->TryShow();
    }
}

void GameplayScreen::RefreshNoAdsButton() {
    // This class listens to no event for `noAds`, so code that changes it has to call this for the
    // button to follow.
    noAdsButton->Setup(GameDataManager::I()->Profile().noAds);
}

void GameplayScreen::ToggleExitVehicleButton(bool toggle) {
    exitVehicleButton->SetActive(toggle);
}

void GameplayScreen::RefreshCarryInventoryUI(const InventoryInfo& info) {
    carryInventoryUI->Refresh(info);
}

void GameplayScreen::ShowCarryRefusal() {
    carryInventoryUI->ShowRefusal();
}

void GameplayScreen::ExitVehicleButton() {
    PlayerManager::I()->PlayerInstance()->ExitVehicle();
}

void GameplayScreen::OpenPauseScreen() {
    // The switch closes this screen through `Close`, which also hides the compass.
    GameUI::I()->OpenScreen(GameScreenType::Pause);
}

void GameplayScreen::OpenSettingsScreen() {
    GameUI::I()->OpenScreen(GameScreenType::Settings);
}

void GameplayScreen::OpenDebugPanel() {
    GameUI::I()->DebugPanel()->OpenPanel();
}

void GameplayScreen::OpenNoAdsOffer() {
    GameUI::I()->OpenPopUp(PopUpType::NoAds);
}

void GameplayScreen::OpenNoAdsForcedDiscountOffer() {
    // Goes to the pop-up itself and not through `GameUI::OpenPopUp`, so the showing is left to
    // `OpenForceDiscount`. The lookup throws if there is no such pop-up.
    GameUI::I()->GetPopUp(PopUpType::NoAds).As<UI::FullscreenPopUps::NoAdsOfferPopUp>()->OpenForceDiscount();
}

void GameplayScreen::OpenStarterPackOffer() {
    OpenStarterPackOffer(StarterPackOfferPopUp::currentLevel);
}

void GameplayScreen::OpenStarterPackOffer(int level) {
    // The pop-up is already open when it is given its level. If no child has this type, the first
    // call opens nothing and the lookup after it throws.
    GameUI::I()->OpenPopUp(PopUpType::StarterPack);
    GameUI::I()->GetPopUp(PopUpType::StarterPack).As<StarterPackOfferPopUp>()->Setup(level);
}
