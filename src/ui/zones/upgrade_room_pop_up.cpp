/*
 * Offers the designs for a zone's upgrade as buttons in a pop-up. Setup subscribes Offer to
 * OnOpenZoneUpgradeUI; each raise opens the pop-up and copies the template once for each design of
 * the level asked for. The choice itself is made in ZonePreviewButton, and upgradeButtons is kept
 * so that the next offer can clear away the last one.
 */
#include "ui/zones/upgrade_room_pop_up.h"

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "pawns/player/player_manager.h"
#include "state/config/environment_data.h"
#include "state/events.h"
#include "state/level/level_data.h"
#include "state/level/level_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/zones/zone_buttons.h"
#include "world/zones/zone_upgrade.h"

namespace UI::FullscreenPopUps::UpgradeRoom {

void UpgradeRoomPopUp::Describe(engine::Type<UpgradeRoomPopUp>& description) {
    description.Base<FullscreenPopUp>()
        .Field("buttonTemplate", &UpgradeRoomPopUp::buttonTemplate)
        .Field("buttonHolder", &UpgradeRoomPopUp::buttonHolder);
}

void UpgradeRoomPopUp::Setup(PopUpScreen& screen) {
    FullscreenPopUp::Setup(screen);
    Events::Game().OnOpenZoneUpgradeUI.Add(this, &UpgradeRoomPopUp::Offer);
}

void UpgradeRoomPopUp::Close() {
    CameraManager::I()->UnlockCameraLock();
    PlayerManager::I()->SetCameraFocusOnPlayer();
    FullscreenPopUp::Close();
}

void UpgradeRoomPopUp::Offer(ZoneType zone, int level) {
    GameUI::I()->OpenPopUp(PopUpType::ZoneUpgrades);
    // The exchange empties the list before the first button is destroyed, so the list holds no
    // destroyed objects even when the next line returns early.
    for (const auto& button : std::exchange(upgradeButtons, {})) engine::DestroyNow(*button);
    if (!Levels::LevelManager::I()->CurrentLevelData()->environment->upgradeData.Enabled()) return;

    const std::span<const ZoneDesign> designs = ZoneUpgrade::Variants(level);
    if (designs.empty()) engine::Log::Error("There is not upgrades set for this room upgrade level: {}", level);
    // The position in the list is what identifies a design from here on: ZonePreviewButton gives
    // variant 2, the third one, to the advert. Reordering the designs changes which one that is.
    for (int variant = 0; variant < std::ssize(designs); ++variant) {
        const auto button = engine::Instantiate(*buttonTemplate, {.parent = buttonHolder});
        button->Setup(zone, level, variant, *designs[variant]);
        upgradeButtons.emplace_back(button->Object());
    }
}

}  // namespace UI::FullscreenPopUps::UpgradeRoom
