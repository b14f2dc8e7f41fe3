/*
 * Passes the presses on the settings screen's buttons on to GameUI, GameManager or Remotes, and
 * holds no state but a reference to the consent button. Open decides whether that button shows.
 */
#include "ui/settings/settings_screen.h"

#include "engine/data/type.h"
#include "sdk/remotes.h"
#include "state/boot/game_manager.h"
#include "ui/debug/debug_panel.h"
#include "ui/screens/game_ui.h"

void SettingsScreen::Describe(engine::Type<SettingsScreen>& type) {
    using Self = SettingsScreen;
    type.Base<GameScreen>()
        .Field("withdrawConsentButton", &Self::withdrawConsentButton)
        .Action("BackButton", &Self::BackButton)
        .Action("MainMenuButton", &Self::MainMenuButton)
        .Action("OpenDebugPanel", &Self::OpenDebugPanel)
        .Action("RestartGameButton", &Self::RestartGameButton)
        .Action("WithdrawConsent", &Self::WithdrawConsent);
}

void SettingsScreen::Open() {
    GameScreen::Open();
    // Asked anew at each opening, so a changed answer takes effect the next time. A screen that
    // has no such button set skips this.
    if (withdrawConsentButton) withdrawConsentButton->SetActive(Remotes::RequireGDPR());
}

void SettingsScreen::BackButton() {
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
}

void SettingsScreen::MainMenuButton() {
    GameUI::I()->ClickFeedback(true);
    GameUI::I()->OpenScreen(GameScreenType::MainMenu);
}

void SettingsScreen::OpenDebugPanel() {
    GameUI::I()->DebugPanel()->OpenPanel();
}

void SettingsScreen::RestartGameButton() {
    GameManager::I()->RestartScene();
}

void SettingsScreen::WithdrawConsent() {
    Remotes::WithdrawConsent();
}
