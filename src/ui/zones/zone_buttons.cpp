/*
 * Holds two kinds of button that stand for one design of a zone, kept in offered as zone, level
 * and variant. ZonePreviewButton, filled in by UpgradeRoomPopUp, makes its choice known by raising
 * OnZoneUpdate, while ZoneUpgradeButton writes straight into the level's save data. In both, Setup
 * has to come before a press, since it fills offered and attaches the click handlers.
 */
#include "ui/zones/zone_buttons.h"

#include "engine/data/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "sdk/quorlent_config.h"
#include "state/config/environment_data.h"
#include "state/events.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/screens/game_ui.h"

namespace UI::Elements::Upgrades {
namespace {

// Variants count from 0, so this is the third design of a level. A level with only two designs
// shows no advert button.
constexpr int AdvertVariant = 2;
// Paid in Money, on top of the design itself.
constexpr int AdvertBonus = 250;

}  // namespace

void ZonePreviewButton::Describe(engine::Type<ZonePreviewButton>& type) {
    type.Field("previewButton", &ZonePreviewButton::previewButton)
        .Field("upgradeButton", &ZonePreviewButton::upgradeButton)
        .Field("upgradeAdButton", &ZonePreviewButton::upgradeAdButton)
        .Field("specialIcon", &ZonePreviewButton::specialIcon)
        .Field("background", &ZonePreviewButton::background)
        .Field("icon", &ZonePreviewButton::icon)
        .Field("backgroundImage", &ZonePreviewButton::backgroundImage);
}

void ZonePreviewButton::Setup(ZoneType zone, int level, int variant, const LevelEnvironmentUpgradeData& design) {
    offered = {zone, level, variant};
    icon->SetSprite(design.icon);
    previewButton->onClick.RemoveAll();
    previewButton->onClick.Add(this, &ZonePreviewButton::Preview);

    const bool takesAdvert = variant == AdvertVariant;
    // Exactly one of the two choosing buttons shows, whatever state the template was in.
    upgradeButton->Object().SetActive(!takesAdvert);
    upgradeAdButton->Object().SetActive(takesAdvert);
    if (!takesAdvert) {
        upgradeButton->onClick.Add(this, &ZonePreviewButton::ChangeUpgrade);
        // The background and the special icon are set only for the advert's design; the others
        // keep what the template gives them.
        return;
    }
    upgradeAdButton->Setup(QuorlentConfig::AD_REWARDED_ZONE_UPGRADE, {this, &ZonePreviewButton::ChangeUpgradeAd});
    background->SetSprite(backgroundImage);
    specialIcon->SetSprite(design.SpecialItemIcon(zone));
    // A design may have no special picture for this zone, and the icon is then hidden.
    specialIcon->Object().SetActive(static_cast<bool>(specialIcon->Sprite()));
}

void ZonePreviewButton::Preview() const {
    // The last argument is all that sets this event apart from the one in ChangeUpgrade: false
    // tries the design on, true chooses it.
    Events::Game().OnZoneUpdate.Raise(offered.zone, offered.level, offered.variant, false);
}

void ZonePreviewButton::ChangeUpgrade() const {
    Events::Game().OnZoneUpdate.Raise(offered.zone, offered.level, offered.variant, true);
    GameUI::I()->ClosePopUp();
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
}

void ZonePreviewButton::ChangeUpgradeAd() const {
    // The choice comes first and also closes the pop-up; the bonus is then added to the profile.
    ChangeUpgrade();
    GameDataManager::I()->Profile().AddResource(ResourceType::Money, AdvertBonus);
}

void ZoneUpgradeButton::Describe(engine::Type<ZoneUpgradeButton>& type) {
    type.Field("upgradeButton", &ZoneUpgradeButton::upgradeButton);
}

void ZoneUpgradeButton::Setup(ZoneType zone, int level, int variant) {
    offered = {zone, level, variant};
    upgradeButton->onClick.RemoveAll();
    upgradeButton->onClick.Add(this, &ZoneUpgradeButton::ChangeUpgrade);
}

void ZoneUpgradeButton::ChangeUpgrade() const {
    GameDataManager::I()->LevelSaveData().SaveZoneUpgrade(offered.zone, offered.level, offered.variant);
}

}  // namespace UI::Elements::Upgrades
