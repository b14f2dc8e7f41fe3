#pragma once
#include "ui/screens/game_screen.h"

namespace engine {
class RectTransform;
}

class AdBreakPopUp;
class CarryInventoryContentUI;
class CurrencyCounter;
class Joystick;
class LevelSelectPanel;
class NoAdsButton;
struct InventoryInfo;

/// The heads-up display, shown while the player walks the level.
class GameplayScreen final : public GameScreen {
public:
    static void Describe(engine::Type<GameplayScreen>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    engine::Ref<::Joystick> Joystick() const { return joystick; }
    engine::Ref<CurrencyCounter> MoneyCounter() const { return moneyCounter; }
    engine::Ref<::LevelSelectPanel> LevelSelectPanel() const { return levelSelectPanel; }

    bool CanShowLevelButton() const;
    bool CanShowStarterPackButton() const;
    void RefreshStarterPackButton();
    void RefreshNoAdsButton();

    /// Starts an ad break, if the player may be shown one now.
    void TriggerAdBreak();

    void ToggleExitVehicleButton(bool toggle);
    void RefreshCarryInventoryUI(const InventoryInfo& info);
    /// The player's stack had no room for something.
    void ShowCarryRefusal();

    // For its buttons.
    void ExitVehicleButton();
    void OpenPauseScreen();
    void OpenSettingsScreen();
    void OpenDebugPanel();
    void OpenNoAdsOffer();
    void OpenNoAdsForcedDiscountOffer();
    void OpenStarterPackOffer();
    /// Shows the pack that another level offers.
    void OpenStarterPackOffer(int level);

private:
    engine::Ref<::Joystick> joystick;
    engine::Ref<CurrencyCounter> moneyCounter;
    engine::Ref<::LevelSelectPanel> levelSelectPanel;
    engine::Ref<AdBreakPopUp> adBreakPopUp;
    engine::Ref<CarryInventoryContentUI> carryInventoryUI;
    engine::Ref<engine::RectTransform> saveLoadingRect;
    engine::Ref<engine::SceneObject> exitVehicleButton;
    engine::Ref<engine::SceneObject> starterPackButton;
    engine::Ref<NoAdsButton> noAdsButton;
    /// The compass's corner. It belongs to no screen, so that its search outlasts the cutscene that it starts, but it
    /// is shown only with this one: over a pop-up or a cutscene it would point the way through the dimmed screen.
    engine::Ref<engine::SceneObject> compass;
};
