#pragma once
#include <utility>
#include <vector>

#include "ui/screens/game_screen.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace UI::FullscreenPopUps {
class FullscreenPopUp;
}

class DebugPanel;
class GameplayRaceScreen;
class GameplayScreen;
class LoadingScreen;
enum class PopUpType : int;

/// The root of a level's interface, and the registry of its screens. One screen is current at a time.
class GameUI : public engine::Component {
public:
    static void Describe(engine::Type<GameUI>& type);
    static engine::Ref<GameUI> I() { return instance; }

    /// Registers the screens below it and opens the first. Throws when a type is there twice, or when the gameplay or
    /// the race screen is missing.
    void Initialize();

    /// Opens that screen and, unless `onTopOfCurrent`, closes all others. Asking for the current one does nothing
    /// unless `forced`.
    void OpenScreen(GameScreenType screenType, bool forced = false, bool onTopOfCurrent = false);
    /// True while `OpenScreen` is closing the other screens.
    bool IsSwitchingScreens() const { return switchDepth > 0; }

    /// Empty when nothing is registered under the type, or something of another class.
    template <class T = GameScreen>
    engine::Ref<T> GetScreen(GameScreenType screenType) const {
        return FindScreen(screenType).As<T>();
    }

    void OpenPopUp(PopUpType type);
    void ClosePopUp();
    /// Throws for a type that the pop-up screen does not hold.
    engine::Ref<UI::FullscreenPopUps::FullscreenPopUp> GetPopUp(PopUpType type) const;

    void ClickFeedback(bool hapticFeedback);

    /// Whether the first finger is on something that catches touches.
    static bool IsPointerOverUI();

    /// From the canvas's centre; far off for a point behind the camera. With `clampInView`, `rect` would stay inside.
    static engine::Vec2 WorldToCanvas(engine::Vec3 worldPosition, const engine::Camera& camera,
                                      const engine::RectTransform& canvasRect, engine::Ref<engine::RectTransform> rect,
                                      bool clampInView);

    engine::Ref<engine::Canvas> Canvas() const { return canvas; }
    engine::Ref<engine::RectTransform> CanvasRectTransform() const { return canvasRectTransform; }
    engine::Ref<::DebugPanel> DebugPanel() const { return debugPanel; }
    engine::Ref<engine::Camera> UICamera() const { return uiCamera; }
    /// In the order in which they were registered.
    const std::vector<engine::Ref<GameScreen>>& Screens() const { return screens; }
    engine::Ref<GameScreen> CurrentGameScreen() const { return currentGameScreen; }
    bool IsCurrent(GameScreenType type) const { return currentGameScreen && currentGameScreen->Type() == type; }
    engine::Ref<::GameplayScreen> GameplayScreen() const { return gameplayScreen; }
    engine::Ref<::GameplayRaceScreen> GameplayRaceScreen() const { return gameplayRaceScreen; }
    /// Empty unless it was active when the level started.
    engine::Ref<::LoadingScreen> LoadingScreen() const { return loadingScreen; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void Register(GameScreen& screen);
    engine::Ref<GameScreen> FindScreen(GameScreenType screenType) const;

    static inline engine::Ref<GameUI> instance;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<::DebugPanel> debugPanel;
    engine::Ref<engine::Camera> uiCamera;  ///< Optional: a screen canvas is drawn without one.
    GameScreenType showScreenOnStart = GameScreenType::Gameplay;

    std::vector<engine::Ref<GameScreen>> screens;
    engine::Ref<GameScreen> currentGameScreen;
    engine::Ref<::GameplayScreen> gameplayScreen;
    engine::Ref<::GameplayRaceScreen> gameplayRaceScreen;
    engine::Ref<::LoadingScreen> loadingScreen;
    int switchDepth = 0;
};
