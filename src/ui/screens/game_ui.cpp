/*
 * Collects the screens below the root, one for each type, and switches between them. `Initialize`
 * has to run first, because it fills the list on which `OpenScreen` and the pop-up calls depend.
 * `OpenScreen` walks that list, opens the screen asked for and closes the others; a counter is
 * raised during each of those closings, and pop-ups read it to tell a switch from a dismissal. Two
 * static helpers deal with touches and with placing world points on the canvas.
 */
#include "ui/screens/game_ui.h"

#include <algorithm>

#include "core/haptics/vibration.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/rect_transform.h"
#include "state/boot/loading_screen.h"
#include "ui/debug/debug_panel.h"
#include "ui/screens/gameplay_race_screen.h"
#include "ui/screens/gameplay_screen.h"
#include "ui/screens/pop_up_screen.h"

namespace {

/// In canvas sizes: where a point behind the camera is said to be.
constexpr float FarOffCanvas = -100;

/// Counts one level of nesting for as long as it lives.
class Nesting {
public:
    // The parameter hides the member here: the caller's counter goes up, and the member is bound
    // to it.
    explicit Nesting(int& depth) : depth(++depth) {}
    Nesting(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    int& depth;
};

}  // namespace

void GameUI::Describe(engine::Type<GameUI>& type) {
    // `OpenScreen` is wrapped in a lambda because a member pointer carries no default arguments;
    // the action takes the screen type alone.
    type.Field("canvas", &GameUI::canvas)
        .Field("canvasRectTransform", &GameUI::canvasRectTransform)
        .Field("debugPanel", &GameUI::debugPanel)
        .Field("uiCamera", &GameUI::uiCamera)
        .Field("showScreenOnStart", &GameUI::showScreenOnStart)
        .State("CurrentGameScreen", &GameUI::currentGameScreen)
        .Action(
            "OpenScreen", +[](GameUI& ui, GameScreenType screen) { ui.OpenScreen(screen); })
        .Action("OpenPopUp", &GameUI::OpenPopUp)
        .Action("ClosePopUp", &GameUI::ClosePopUp)
        .Action("ClickFeedback", &GameUI::ClickFeedback);
}

void GameUI::OnCreate() {
    if (instance) {
        engine::Destroy(Object());
    } else {
        instance = this;
    }
}

void GameUI::OnFrame() {
    debugPanel->OnUpdate();
}

void GameUI::Initialize() {
    loadingScreen = Object().GetComponentInChildren<::LoadingScreen>();
    for (const auto& screen : Object().GetComponentsInChildren<GameScreen>(engine::Inactive::Include))
        Register(*screen);

    gameplayScreen = GetScreen<::GameplayScreen>(GameScreenType::Gameplay);
    gameplayRaceScreen = GetScreen<::GameplayRaceScreen>(GameScreenType::GameplayRace);
    if (!gameplayScreen || !gameplayRaceScreen)
        throw std::logic_error("The interface needs both a gameplay and a race screen");

    gameplayScreen->RefreshStarterPackButton();
    gameplayScreen->RefreshNoAdsButton();
    OpenScreen(showScreenOnStart, true);
}

void GameUI::Register(GameScreen& screen) {
    // Off from the start, to agree with `opened`; the first fade in therefore begins at an alpha
    // of 0.
    screen.Object().SetActive(false);
    if (FindScreen(screen.Type()))
        throw std::logic_error(screen.Object().Path() + " is a second screen of type " +
                               std::string(engine::NameOf(screen.Type())));
    screens.emplace_back(screen);
    screen.Initialize();
}

engine::Ref<GameScreen> GameUI::FindScreen(GameScreenType screenType) const {
    const auto found = std::ranges::find(screens, screenType, [](const auto& screen) { return screen->Type(); });
    return found != screens.end() ? *found : nullptr;
}

// With `onTopOfCurrent` the new screen becomes current while the old one stays open. A later plain
// call still closes both, unless it asks for one of them, since it goes through the whole list.
void GameUI::OpenScreen(GameScreenType screenType, bool forced, bool onTopOfCurrent) {
    if (IsCurrent(screenType) && !forced) return;
    for (const engine::Ref<GameScreen>& screen : screens) {
        if (screen->Type() == screenType) {
            currentGameScreen = screen;
            screen->Open();
        } else if (!onTopOfCurrent) {
            // Without this, a pop-up closed on the way to `Pause` would open the gameplay screen
            // in the middle of the switch.
            const Nesting switching(switchDepth);
            screen->Close();
        }
    }
}

void GameUI::OpenPopUp(PopUpType type) {
    GetScreen<PopUpScreen>(GameScreenType::PopUp)->OpenPopUp(type);
}

void GameUI::ClosePopUp() {
    // With a pop-up active, its base `Close` opens the gameplay screen, and that switch already
    // closes the pop-up screen. The rest of this call then finds it closed and does nothing.
    GetScreen<PopUpScreen>(GameScreenType::PopUp)->Close();
}

engine::Ref<PopUpScreen::PopUp> GameUI::GetPopUp(PopUpType type) const {
    return GetScreen<PopUpScreen>(GameScreenType::PopUp)->GetPopUp(type);
}

void GameUI::ClickFeedback(bool hapticFeedback) {
    if (hapticFeedback) Drimsel::Vibration::Vibrate(Drimsel::HapticTypes::LightImpact);
}

bool GameUI::IsPointerOverUI() {
    // The mouse is a finger here, so there is no other pointer to ask about.
    const auto touches = engine::Input::Touches();
    if (touches.empty()) return false;
    const engine::Touch& first = touches.front();
    const bool lifted = first.phase == engine::TouchPhase::Ended || first.phase == engine::TouchPhase::Canceled;
    return !lifted && engine::Pointer::IsOverInterface(first.fingerId);
}

engine::Vec2 GameUI::WorldToCanvas(engine::Vec3 worldPosition, const engine::Camera& camera,
                                   const engine::RectTransform& canvasRect, engine::Ref<engine::RectTransform> rect,
                                   bool clampInView) {
    const engine::Vec2 size = canvasRect.Size();
    const engine::Vec3 viewport = camera.WorldToViewportPoint(worldPosition);
    // Returns before the clamping, so a point behind the camera is not held at the edge even with
    // `clampInView`.
    if (viewport.z < 0) return size * FarOffCanvas;

    // Moves the origin from the corner to the centre: on a canvas of 800 by 600, a viewport point
    // of (0.75, 0.5) becomes (200, 0).
    const engine::Vec2 point = (engine::Vec2(viewport) - 0.5f) * size;
    if (!clampInView || !rect) return point;
    // Half of the room left over: a rectangle 100 wide on a canvas 800 wide may go 350 to either
    // side. It must not be larger than the canvas, or the limits change places.
    const engine::Vec2 reach = (size - rect->Size()) / 2.f;
    return {engine::Clamp(point.x, -reach.x, reach.x), engine::Clamp(point.y, -reach.y, reach.y)};
}
