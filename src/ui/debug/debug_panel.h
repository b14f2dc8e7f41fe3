#pragma once
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

/// What the debug panel keeps for the whole run.
struct DebugSwitches {
    bool fps = false;
    bool timer = false;
    bool info = false;
    bool bannerPreview = false;
    bool hotkeys = true;
};

/// Overlays, resets and cheats for testing. The game stands still while it is open.
///
/// Keys: R restarts the level, F fast-forwards and U hides the interface. With the remote `debug_enabled`, T also opens
/// the panel and Shift+R erases all progress.
class DebugPanel : public engine::Component {
public:
    static void Describe(engine::Type<DebugPanel>& type);

    static bool AreDebugHotkeysEnabled() { return switches->hotkeys; }

    /// Reads the keys and refreshes the overlays. `GameUI` calls it each frame.
    void OnUpdate();

    /// Only with the remote `debug_enabled`.
    void OpenPanel();
    void ClosePanel() { SetPanelActive(false); }
    void SetPanelActive(bool active);

    /// While the panel is open, it takes effect on closing.
    void ToggleFastForward();
    void ToggleUI();
    /// Makes the interface invisible once the panel closes. It can still be touched.
    void ToggleUIAlpha();

    // The overlays stay as they are from level to level.
    void ToggleFPS() { ToggleOverlay(switches->fps); }
    void ToggleTimer() { ToggleOverlay(switches->timer); }
    void ToggleInfo() { ToggleOverlay(switches->info); }
    void ToggleBannerPreview() { ToggleOverlay(switches->bannerPreview); }

    /// The game time from which the stopwatch counts; 0 until it is started.
    double TimerStartTime() const { return timerStartTime; }
    void SetTimerStartTime(double gameTime) { timerStartTime = gameTime; }
    /// Only while the stopwatch is shown.
    void ResetTimer();

    void RestartLevel();
    void ResetCurrentLevel();
    void ResetAll();

    void UnlockAndCompleteAll();
    void UnlockAndCompleteVisible();
    void GiveMoney();
    void GiveTickets();
    void UnlockAllLevels();
    void UnlockNextLevel();
    /// Also strews trash round the player for it to pick up.
    void SpawnMagnetCar();

private:
    void OnCreate() override;
    void OnStart() override;

    void ReadHotkeys();
    void ToggleOverlay(bool& shown);
    void RefreshOverlays();
    void RefreshAlphaText();
    void UpdateFps();
    void UpdateTimer();

    static inline engine::PerRun<DebugSwitches> switches;

    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::SceneObject> bannerPreview;
    engine::Ref<engine::Text> gameVersionText;
    engine::Ref<engine::Text> remoteVersionText;
    engine::Ref<engine::Text> fpsText;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> infoText;
    float fastForwardTimeScale = 3;
    engine::Ref<engine::SceneObject> magnetCarTemplate;
    std::vector<engine::Ref<engine::SceneObject>> trashTemplates;
    engine::Ref<engine::CanvasGroup> mainCanvasGroup;
    engine::Ref<engine::Text> uIAlphaText;

    bool panelEnabled = false;
    bool fastForwardEnabled = false;
    bool uIVisible = true;
    float fpsDeltaTime = 0;   ///< The smoothed length of a frame.
    float prevTimeScale = 1;  ///< To go back to when the panel closes.
    double timerStartTime = 0;
};
