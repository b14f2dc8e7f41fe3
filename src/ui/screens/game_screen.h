#pragma once
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

enum class GameScreenType : int {
    MainMenu,
    Gameplay,
    GameplayRace,
    Pause,
    Cutscene,
    Loading,
    Settings,
    ErrorPopup,
    PopUp
};

/// A panel that covers the canvas and fades in and out, on real time. Switch screens through `GameUI::OpenScreen`.
class GameScreen : public engine::Component {
public:
    static void Describe(engine::Type<GameScreen>& description);

    GameScreenType Type() const { return type; }
    /// True from the start of the fade in to the start of the fade out.
    bool Opened() const { return opened; }
    bool Toggling() const { return toggling; }

    virtual void Initialize();
    virtual void Open();
    virtual void Close();

private:
    void Toggle(bool open);
    engine::Routine Fade(bool open);

    GameScreenType type = GameScreenType::MainMenu;
    bool playToggleSequence = true;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::RoutineHandle fade;
    bool opened = false;
    bool toggling = false;
};

class PauseScreen final : public GameScreen {};

/// Stands in for the heads-up display while the camera is away.
class CutsceneScreen final : public GameScreen {};
