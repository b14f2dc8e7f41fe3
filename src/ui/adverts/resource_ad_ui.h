#pragma once
#include "ui/displays/world_display.h"

class ResourceData;
class ResourceRewardedPickup;
namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace UI::Elements {
class WatchAdButton;
}

namespace UI::Elements::ResourceAds {

/// The offer above a rewarded stack: a panel with the advert button while the player is there, and else a badge.
/// The badge must not be under this object, which is off whenever the panel is.
class ResourceAdUI : public WorldDisplay {
public:
    static void Describe(engine::Type<ResourceAdUI>& type);

    virtual void Setup(ResourceRewardedPickup& pickup, int amount, const engine::Callback<>& onAdFinish);
    /// The offer is withdrawn.
    virtual void Reset() {}

    void UpdateRewardAmount(int amount);
    /// May be called every step: only a change is animated and reported.
    void UpdateVisibility(bool show, bool animate);
    void UpdateInactiveVisibility(bool toggle);
    void DisableUI() { SetVisible(false, false); }
    void EnableUI() { Object().SetActive(true); }

private:
    void OnCreate() override { BindCamera(); }
    engine::Ref<engine::Component> Body() const override;

    const ResourceData& Kind() const;
    void SetupInactiveUI();

    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> inactiveRect;
    engine::Ref<engine::Image> inactiveResourceImage;
    float inactiveRectIconOnlyWidth = 0;
    engine::Ref<WatchAdButton> adButton;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Text> inactiveResourceText;
    float resourceIconSize = 2;
    float resourceTextSize = 1.5f;

    engine::Ref<ResourceRewardedPickup> rewardedPickup;
};

/// Has a second button, which takes a reward ticket in place of the advert.
class ResourceAdUITwoOptions final : public ResourceAdUI {
public:
    static void Describe(engine::Type<ResourceAdUITwoOptions>& type);

    void Setup(ResourceRewardedPickup& pickup, int amount, const engine::Callback<>& onAdFinish) override;
    void Reset() override;

private:
    /// Without a ticket it opens the pop-up that offers some.
    void OnClick(const engine::Callback<>& onSuccess);

    engine::Ref<engine::Button> ticketButton;
};

}  // namespace UI::Elements::ResourceAds

using UI::Elements::ResourceAds::ResourceAdUI;
using UI::Elements::ResourceAds::ResourceAdUITwoOptions;
