#pragma once
#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Data {
struct LevelData;
}

namespace UI::Elements {

class WatchAdButtonTicket;

/// Offers one garage's idle money for an advert or a ticket.
class CollectIdleMoneyButton : public engine::Component {
public:
    static void Describe(engine::Type<CollectIdleMoneyButton>& type);

    void Setup(int money, int levelIndex, engine::Button& garageButton);
    void NoMoney();
    /// The garage's button takes over this one's place in their row.
    void ExpandLevelSelectButton();

private:
    void Collect(int money, int levelIndex);
    engine::Routine ThrowMoney();

    engine::Ref<WatchAdButtonTicket> button;
    engine::Ref<engine::Text> collectAmountText;
    engine::Ref<engine::SceneObject> collectText;

    engine::Ref<engine::SceneObject> levelSelectButton;
};

}  // namespace UI::Elements

/// One garage's row in the list of garages. It is brought up to date whenever it is shown.
class LevelSelectButton : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectButton>& type);

    /// Offers the garage's idle money, if it is unlocked and has earned enough of its limit.
    void Initialize(const Data::LevelData& levelData, int serverTime);
    void GoToGarage() const;

private:
    void OnEnable() override;

    engine::Asset<Data::LevelData> level;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> lockedMark;
    engine::Ref<UI::Elements::CollectIdleMoneyButton> collectIdleMoneyButton;
};

/// Stops the clock on this garage's idle money, which the player has been here to see, and loads that one.
void TravelToGarage(int levelIndex);
