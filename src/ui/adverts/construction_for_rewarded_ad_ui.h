#pragma once
#include <string>

#include "ui/displays/world_display.h"

class ConstructionForRewardedAd;
namespace engine {
class RectTransform;
}
namespace UI::Elements {
class WatchAdButton;
}

/// The panel with the advert button, shown while the player stands on an advert construction.
class ConstructionForRewardedAdUI final : public WorldDisplay {
public:
    static void Describe(engine::Type<ConstructionForRewardedAdUI>& type);

    void Initialize(ConstructionForRewardedAd& owner);
    void Setup(std::string rewardedAdId, engine::Callback<> onAdFinish);
    /// Does nothing before `Initialize`.
    void UpdateVisibility(bool animate);

private:
    engine::Ref<engine::Component> Body() const override;

    engine::Ref<engine::RectTransform> rectTransformToScale;
    engine::Ref<UI::Elements::WatchAdButton> adButton;

    engine::Ref<ConstructionForRewardedAd> construction;
};
