#pragma once
#include <string>
#include <vector>

#include "engine/widgets/sprite.h"
#include "ui/previews/texture_renderer.h"

namespace engine {
class Button;
class CanvasGroup;
class SnapList;
class Text;
class Texture;
}  // namespace engine
namespace UI::Elements {
class WatchAdButtonTicket;
}

namespace UI::SelectGarage {

class TinyLevelMenuItem;

/// How the carousel presents one garage.
struct LevelBlock {
    static void Describe(engine::Type<LevelBlock>& type);

    std::string name;
    engine::Ref<engine::SceneObject> miniature;  ///< A template. It shows idle money only if it has a `TinyLevel`.
    engine::Asset<engine::Texture> icon;         ///< Stands in for it away from the middle.
    std::vector<engine::Sprite> featureIcons;
};

/// The carousel of garages: the one in the middle is a live miniature, and under each lies its idle money.
class GarageSelectTextureRenderer : public engine::Component {
public:
    static void Describe(engine::Type<GarageSelectTextureRenderer>& type);

    /// Builds everything afresh, with the garage being played in the middle.
    void Refresh();
    void Activate(int centeredPanel, int selectedPanel);

    static int CalculateIdleMoney(int index);
    void SpawnMoney(int amount, const TinyLevelMenuItem& menuItem) const;
    void CleanMoneyPictures() const;
    void IdleButtonAvailability();

    /// The reward of the collect button: all garages' idle money, in place of what lies on this one's stacks.
    void CollectIdle();
    void GoToGarage() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddGarage(int index);
    /// On the miniatures and the collect button.
    void ShowIdleMoney();
    void OnServerTime(int serverTime);
    void ShowPictures() const;
    void ShowFeatures() const;
    void ShowWayAround() const;
    int TotalIdleMoney() const;
    void RestoreCollectButton() const;
    void ShrinkCollectButton() const;
    engine::Routine FlyMoney();
    void PayOut();

    engine::Ref<engine::SnapList> scroll;
    engine::Ref<engine::SceneObject> content;  ///< Its children, like both lists, go by level index.
    std::vector<LevelBlock> levels;
    std::vector<engine::Ref<TinyLevelMenuItem>> tinyLevelMenuItems;
    engine::Ref<engine::SceneObject> moneyIconTemplate;
    engine::Ref<engine::SceneObject> featureIconTemplate;  ///< Has an `Image`.
    engine::Ref<engine::CanvasGroup> iconHolder;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Button> goToGarage;
    engine::Ref<Elements::WatchAdButtonTicket> collectIdleButton;
    engine::Ref<engine::Text> collectIdleButtonAmount;
    engine::Ref<engine::SceneObject> previousButton;  ///< Hidden on the first garage,
    engine::Ref<engine::SceneObject> nextButton;      ///< and this on the last.
    engine::Ref<engine::Text> lockedNote;             ///< Says how the garage in the middle opens, while it is shut.
    engine::Vec3 rotation{-20, 45, -20};              ///< Of each miniature in the rig,
    engine::Vec3 localPosition{0, 0, 8};              ///< as is this.

    PreviewTexture rig;  ///< Kept from one opening to the next.
    int levelIndex = 0;  ///< Of the garage in the middle.
    bool collected = false;
    int idleMoney = 0;
    int moneyInFlight = 0;  ///< Collected, but not yet in the wallet.
};

}  // namespace UI::SelectGarage
