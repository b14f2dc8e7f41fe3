/*
 * Opens and closes a panel, either at once or by fading its canvas group. `Open` and `Close` both
 * lead to `Toggle`, which records the new state before it starts the fade. `Initialize` has to
 * come first, as it finds the canvas group that the fade uses.
 */
#include "ui/screens/game_screen.h"

#include "core/helpers/curves.h"
#include "core/helpers/routine_ext.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "ui/screens/game_ui.h"

namespace {

constexpr float ToggleDuration = 0.2f;

}  // namespace

void GameScreen::Describe(engine::Type<GameScreen>& description) {
    description.Field("type", &GameScreen::type)
        .Field("playToggleSequence", &GameScreen::playToggleSequence)
        .State("Opened", &GameScreen::opened)
        .State("Toggling", &GameScreen::toggling);
}

void GameScreen::Initialize() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void GameScreen::Open() {
    if (opened) return;
    SoundSystem::Instance()->ExecuteFilterFade(type);
    Toggle(true);
}

void GameScreen::Close() {
    if (opened) Toggle(false);
}

void GameScreen::Toggle(bool open) {
    opened = open;
    // A fade that is stopped halfway never reaches its own reset of this flag.
    toggling = false;
    RoutineExt::Stop(fade);
    if (playToggleSequence) {
        // On the root, because this object is switched off for part of it.
        fade = GameUI::I()->Start(Fade(open));
    } else {
        Object().SetActive(open);
    }
}

engine::Routine GameScreen::Fade(bool open) {
    // A panel reopened while it fades out, say at 0.4, goes from 0.4 up to 1 without a jump.
    const float from = Object().IsActiveSelf() ? canvasGroup->Alpha() : 0;
    Object().SetActive(true);
    toggling = true;
    for (float t = 0; t < 1;) {
        // A frame of 0.02 s adds 0.1, so a fade takes about ten such frames, whatever alpha it
        // starts from.
        t += engine::Time::RealDelta() / ToggleDuration;
        canvasGroup->SetAlpha(engine::Lerp(from, open ? 1.f : 0.f, Curves::EaseOut().Evaluate(t)));
        co_await engine::NextFrame{};
    }
    toggling = false;
    if (!open) Object().SetActive(false);
}
