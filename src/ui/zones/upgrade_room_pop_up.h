#pragma once
#include <vector>

#include "state/level/zone_type.h"
#include "ui/screens/pop_up_screen.h"

namespace UI::Elements::Upgrades {
class ZonePreviewButton;
}

namespace UI::FullscreenPopUps::UpgradeRoom {

/// Where the player tries out and chooses a zone's next design. A `ZoneUpgrade` calls it up over the bus.
class UpgradeRoomPopUp final : public FullscreenPopUp {
public:
    static void Describe(engine::Type<UpgradeRoomPopUp>& description);

    void Setup(PopUpScreen& screen) override;
    /// With or without a choice, it hands the camera back to the player.
    void Close() override;

private:
    void Offer(ZoneType zone, int level);

    engine::Ref<Elements::Upgrades::ZonePreviewButton> buttonTemplate;
    engine::Ref<engine::SceneObject> buttonHolder;

    std::vector<engine::Ref<engine::SceneObject>> upgradeButtons;
};

}  // namespace UI::FullscreenPopUps::UpgradeRoom
