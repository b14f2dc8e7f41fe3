#pragma once
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "state/level/zone_type.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
struct LevelEnvironmentUpgradeData;

namespace UI::Elements {
class WatchAdButtonTicket;
}

namespace UI::Elements::Upgrades {

/// Which design a button stands for.
struct ZoneVariant {
    ZoneType zone = ZoneType::None;
    int level = 0;
    int variant = 0;
};

/// One design in the pop-up: a picture that tries it on, and a button that chooses it.
class ZonePreviewButton : public engine::Component {
public:
    static void Describe(engine::Type<ZonePreviewButton>& type);

    void Setup(ZoneType zone, int level, int variant, const LevelEnvironmentUpgradeData& design);

    void Preview() const;
    /// Chooses it and closes the pop-up.
    void ChangeUpgrade() const;
    /// The same, with a bonus.
    void ChangeUpgradeAd() const;

private:
    engine::Ref<engine::Button> previewButton;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<WatchAdButtonTicket> upgradeAdButton;
    engine::Ref<engine::Image> specialIcon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> icon;
    engine::Sprite backgroundImage;  ///< Marks out the design that takes an advert.

    ZoneVariant offered;
};

/// Stores a choice and does no more: the zone shows it from its next load.
class ZoneUpgradeButton : public engine::Component {
public:
    static void Describe(engine::Type<ZoneUpgradeButton>& type);

    void Setup(ZoneType zone, int level, int variant);
    void ChangeUpgrade() const;

private:
    engine::Ref<engine::Button> upgradeButton;

    ZoneVariant offered;
};

}  // namespace UI::Elements::Upgrades
