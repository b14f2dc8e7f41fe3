/*
 * Fades a canvas group between opaque and clear, with both public sequences running through Fade.
 */
#include "state/boot/loading_screen.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "ui/debug/debug_panel.h"
#include "ui/screens/game_ui.h"

void LoadingScreen::Describe(engine::Type<LoadingScreen>& type) {
    type.Field("fadeInDuration", &LoadingScreen::fadeInDuration)
        .Field("fadeOutDuration", &LoadingScreen::fadeOutDuration)
        .Action("OpenDebugButton", &LoadingScreen::OpenDebugButton);
}

void LoadingScreen::OpenDebugButton() {
    GameUI::I()->DebugPanel()->OpenPanel();
}

void LoadingScreen::OnCreate() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    canvasGroup->SetBlocksTouches(true);
    canvasGroup->SetAlpha(1);
}

// Going into the game lifts the curtain, so alpha falls from 1 to 0.
engine::Routine LoadingScreen::FadeIntoGameSequence() {
    return Fade(false, fadeInDuration);
}

engine::Routine LoadingScreen::FadeOutOfGameSequence() {
    return Fade(true, fadeOutDuration);
}

engine::Routine LoadingScreen::Fade(bool cover, float duration) {
    // With a duration of 0.5 s and frames of 0.1 s, t grows by 0.2 a frame.
    for (float t = 0; t <= 1; t += engine::Time::RealDelta() / duration) {
        canvasGroup->SetAlpha(Curves::Smooth().Evaluate(cover ? t : 1 - t));
        co_await engine::NextFrame{};
    }
    // The last t need not land on 1, so the end value is set outright. Touches change over only
    // now: a lifting curtain goes on blocking them until it is clear.
    canvasGroup->SetAlpha(cover ? 1 : 0);
    canvasGroup->SetBlocksTouches(cover);
}
