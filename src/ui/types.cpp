/*
 * Enters the UI's types in the registry it is given, with one Add call for each type. The blocks
 * mostly follow the folders of the includes, and inside a block the order is alphabetical by full
 * name. The settings and zone types named here each have a static Describe, which lists their
 * fields and actions by name. A new type of that kind takes its header above, a Describe of its
 * own and a line in its block.
 */
#include "ui/types.h"

#include "engine/data/type.h"
#include "ui/adverts/ad_break_pop_up.h"
#include "ui/adverts/buff_ad_button.h"
#include "ui/adverts/construction_for_rewarded_ad_ui.h"
#include "ui/adverts/resource_ad_ui.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/camera/camera_focus_transition_listener.h"
#include "ui/camera/camera_manager.h"
#include "ui/camera/player_triggers.h"
#include "ui/debug/debug_panel.h"
#include "ui/displays/currency_counter.h"
#include "ui/displays/generic_loading_ui.h"
#include "ui/displays/pickup_pop_ui.h"
#include "ui/displays/popup.h"
#include "ui/displays/tachometer.h"
#include "ui/displays/time_interact_ui.h"
#include "ui/garages/garage_card.h"
#include "ui/garages/garage_select_texture_renderer.h"
#include "ui/garages/level_select_button.h"
#include "ui/garages/level_select_panel.h"
#include "ui/garages/tiny_level.h"
#include "ui/indicators/in_sight.h"
#include "ui/indicators/off_screen_target_ui.h"
#include "ui/labels/hud_clearance.h"
#include "ui/labels/world_label.h"
#include "ui/offers/daily_offer_timer.h"
#include "ui/offers/no_ads_offer.h"
#include "ui/offers/offer_rows.h"
#include "ui/offers/starter_pack_offer.h"
#include "ui/offers/tickets_offer.h"
#include "ui/previews/preview.h"
#include "ui/previews/preview_object.h"
#include "ui/previews/texture_renderer.h"
#include "ui/screens/debug_popup.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_race_screen.h"
#include "ui/screens/gameplay_screen.h"
#include "ui/screens/pop_up_screen.h"
#include "ui/settings/settings_content.h"
#include "ui/settings/settings_screen.h"
#include "ui/zones/upgrade_room_pop_up.h"
#include "ui/zones/zone_buttons.h"

void RegisterUITypes(engine::TypeRegistry& types) {
    // Each call names one exact type as its template argument, so variants such as
    // ResourceAdUITwoOptions and WatchAdButtonTicket have lines of their own.
    types.Add<AdBreakPopUp>();
    types.Add<BuffAdButton>();
    types.Add<ConstructionForRewardedAdUI>();
    types.Add<ResourceAdUI>();
    types.Add<ResourceAdUITwoOptions>();
    types.Add<WatchAdButton>();
    types.Add<WatchAdButtonTicket>();

    // CameraFocusTransitionListener is also added to an object while the game runs, by
    // Compass::FlyTo.
    types.Add<ActionTrigger>();
    types.Add<CameraFocusTransitionListener>();
    types.Add<CameraManager>();
    types.Add<CameraSwitchTrigger>();

    // These three share a namespace with much of the next block, but their headers lie in
    // ui/previews, and the blocks go by folder.
    types.Add<UI::SelectGarage::Preview>();
    types.Add<UI::SelectGarage::PreviewObject>();
    types.Add<UI::SelectGarage::TextureRenderer>();

    types.Add<LevelSelectButton>();
    types.Add<LevelSelectPanel>();
    types.Add<UI::Elements::CollectIdleMoneyButton>();
    types.Add<UI::SelectGarage::ChildFade>();
    types.Add<UI::SelectGarage::GarageSelectButton>();
    types.Add<UI::SelectGarage::GarageSelectTextureRenderer>();
    types.Add<UI::SelectGarage::Level1AnimController>();
    types.Add<UI::SelectGarage::Level2AnimController>();
    types.Add<UI::SelectGarage::ResourcePile>();
    types.Add<UI::SelectGarage::TinyLevel>();
    types.Add<UI::SelectGarage::TinyLevelMenuItem>();

    // UpgradeRoomPopUp has a field that refers to a ZonePreviewButton as its template, and that
    // button has described fields of its own for its widgets. The two entries belong together.
    types.Add<UI::Elements::Upgrades::ZonePreviewButton>();
    types.Add<UI::Elements::Upgrades::ZoneUpgradeButton>();
    types.Add<UI::FullscreenPopUps::UpgradeRoom::UpgradeRoomPopUp>();

    types.Add<CurrencyCounter>();
    types.Add<GenericLoadingUI>();
    types.Add<PickupPopUI>();
    types.Add<Popup>();
    types.Add<Tachometer>();
    types.Add<TimeInteractUI>();

    types.Add<HudClearance>();
    types.Add<WorldLabel>();

    types.Add<InSight>();
    types.Add<OffScreenTargets::OffScreenTarget>();
    types.Add<OffScreenTargets::OffScreenTargetDetector>();
    types.Add<OffScreenTargets::OffScreenTargetIndicator>();
    types.Add<OffScreenTargets::OffScreenTargetUI>();

    // Sorting by full name puts the types of namespace UI after the global ones, here as in the
    // other mixed blocks.
    types.Add<DailyOfferTimer>();
    types.Add<InAppPurchasesData>();
    types.Add<NoAdsButton>();
    types.Add<ResourceExchangeOfferData>();
    types.Add<StarterPackOfferPopUp>();
    types.Add<TradeData>();
    types.Add<UI::Elements::Currency::TicketCurrency>();
    types.Add<UI::Elements::StarterPackButton>();
    types.Add<UI::FullscreenPopUps::NoAdsOfferPopUp>();
    types.Add<UI::FullscreenPopUps::TicketsOffer::DailyResourceOfferUI>();
    types.Add<UI::FullscreenPopUps::TicketsOffer::ResourceExchangeOfferUI>();
    types.Add<UI::FullscreenPopUps::TicketsOffer::TicketsOfferItem>();
    types.Add<UI::FullscreenPopUps::TicketsOffer::TicketsOfferPopUp>();

    // SettingsScreen names GameScreen as its base in Describe and still comes before it: the order
    // of the list does not follow inheritance.
    types.Add<DebugPanel>();
    types.Add<SettingsContent>();
    types.Add<SettingsScreen>();

    // GameScreen has an entry in its own right, besides being a base of other screens.
    types.Add<CutsceneScreen>();
    types.Add<GameplayRaceScreen>();
    types.Add<GameplayScreen>();
    types.Add<GameScreen>();
    types.Add<GameUI>();
    types.Add<PauseScreen>();
    types.Add<PopUpScreen>();
    types.Add<UI::Screens::DebugPopup>();
}
