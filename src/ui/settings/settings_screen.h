#pragma once
#include "ui/screens/game_screen.h"

/// The frame round the `SettingsContent`, and the ways out of it.
class SettingsScreen final : public GameScreen {
public:
    static void Describe(engine::Type<SettingsScreen>& type);

    void Open() override;

    void BackButton();
    void MainMenuButton();
    void OpenDebugPanel();
    void RestartGameButton();
    void WithdrawConsent();

private:
    engine::Ref<engine::SceneObject> withdrawConsentButton;  ///< Optional. Shown where consent must be asked.
};
