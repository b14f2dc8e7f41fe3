/*
 * Runs the debug overlays, hotkeys and cheats, and stops game time while the panel is open. The
 * overlay switches are kept per run, so OnCreate applies them to the objects of each new panel,
 * while the stopwatch, the stored time scale and the alpha choice belong to the panel itself.
 * OpenPanel and ClosePanel both go through SetPanelActive, and the commands that restart or
 * complete a level close the panel before they do so, to let time run again.
 */
#include "ui/debug/debug_panel.h"

#include <fmt/format.h>

#include "cars/vehicles/moving_crane.h"
#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "engine/platform/input.h"
#include "engine/platform/preferences.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/quorlent.h"
#include "state/boot/game_manager.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "state/text.h"
#include "ui/screens/game_ui.h"

namespace {

constexpr float FpsSmoothing = 0.1f;
constexpr int CheatAmount = 5000;

constexpr engine::Vec3 MagnetCarOffset{0, 0, 7};
constexpr int TrashCount = 300;
constexpr float TrashRadius = 25;
constexpr float TrashHeight = 0.25f;

bool DebuggingAllowed() {
    return Quorlent::RemoteConfig().debug_enabled;
}

void Give(ResourceType kind) {
    // Saved at once, but kept out of the total because addToTotal is false.
    GameDataManager::I()->Profile().AddResource(kind, CheatAmount, true, true, /*addToTotal=*/false);
    GameDataManager::I()->Save();
}

}  // namespace

void DebugPanel::Describe(engine::Type<DebugPanel>& type) {
    using Self = DebugPanel;
    type.Field("panel", &Self::panel)
        .Field("bannerPreview", &Self::bannerPreview)
        .Field("gameVersionText", &Self::gameVersionText)
        .Field("remoteVersionText", &Self::remoteVersionText)
        .Field("fpsText", &Self::fpsText)
        .Field("timerText", &Self::timerText)
        .Field("infoText", &Self::infoText)
        .Field("fastForwardTimeScale", &Self::fastForwardTimeScale)
        .Field("magnetCarTemplate", &Self::magnetCarTemplate)
        .Field("trashTemplates", &Self::trashTemplates)
        .Field("mainCanvasGroup", &Self::mainCanvasGroup)
        .Field("uIAlphaText", &Self::uIAlphaText)
        .Action("OpenPanel", &Self::OpenPanel)
        .Action("ClosePanel", &Self::ClosePanel)
        .Action("ToggleFastForward", &Self::ToggleFastForward)
        .Action("ToggleUI", &Self::ToggleUI)
        .Action("ToggleUIAlpha", &Self::ToggleUIAlpha)
        .Action("ToggleFPS", &Self::ToggleFPS)
        .Action("ToggleTimer", &Self::ToggleTimer)
        .Action("ToggleInfo", &Self::ToggleInfo)
        .Action("ToggleBannerPreview", &Self::ToggleBannerPreview)
        .Action("ResetTimer", &Self::ResetTimer)
        .Action("RestartLevel", &Self::RestartLevel)
        .Action("ResetCurrentLevel", &Self::ResetCurrentLevel)
        .Action("ResetAll", &Self::ResetAll)
        .Action("UnlockAndCompleteAll", &Self::UnlockAndCompleteAll)
        .Action("UnlockAndCompleteVisible", &Self::UnlockAndCompleteVisible)
        .Action("GiveMoney", &Self::GiveMoney)
        .Action("GiveTickets", &Self::GiveTickets)
        .Action("UnlockAllLevels", &Self::UnlockAllLevels)
        .Action("UnlockNextLevel", &Self::UnlockNextLevel)
        .Action("SpawnMagnetCar", &Self::SpawnMagnetCar);
}

void DebugPanel::OnCreate() {
    // Hides the object directly, since SetPanelActive would also touch the time scale.
    panel->SetActive(false);
    RefreshOverlays();
}

void DebugPanel::OnStart() {
    gameVersionText->SetText(fmt::format("Game Version - {}", Trimmed(QuorlentConfig::BuildVersion())));
    remoteVersionText->SetText("Remote Version - " + Quorlent::AppVersion());
}

void DebugPanel::OnUpdate() {
    // With the hotkeys off, the FPS and stopwatch texts stop updating too, though they stay
    // visible.
    if (!AreDebugHotkeysEnabled()) return;
    ReadHotkeys();
    if (switches->fps) UpdateFps();
    if (switches->timer && timerStartTime > 0) UpdateTimer();
}

void DebugPanel::ReadHotkeys() {
    using engine::Input::WasKeyPressed;
    // While shift is held only R is looked at, so Shift+R without permission does nothing and
    // doesn't fall through to a plain restart. Without shift, the chain handles one key a frame.
    if (engine::Input::IsKeyHeld("shift")) {
        if (WasKeyPressed("r") && DebuggingAllowed()) ResetAll();
    } else if (WasKeyPressed("r")) {
        RestartLevel();
    } else if (WasKeyPressed("f")) {
        ToggleFastForward();
    } else if (WasKeyPressed("t")) {
        panelEnabled ? ClosePanel() : OpenPanel();
    } else if (WasKeyPressed("u")) {
        ToggleUI();
    }
}

void DebugPanel::UpdateFps() {
    // Moves a tenth of the way to the latest frame length, which steadies the number: from 0.020,
    // a frame of 0.040 gives 0.022, shown as 45. The check below avoids dividing by zero before a
    // frame length is known.
    fpsDeltaTime = engine::Lerp(fpsDeltaTime, engine::Time::RealDelta(), FpsSmoothing);
    if (fpsDeltaTime > 0) fpsText->SetText(fmt::format("{:.0f}", 1 / fpsDeltaTime));
}

void DebugPanel::UpdateTimer() {
    constexpr int MillisecondsPerHour = 3'600'000;
    // Wraps after an hour and shows seconds, not minutes: 3725.5 seconds make 3,725,500
    // milliseconds, the remainder is 125,500, and the text reads 125.500.
    const auto elapsed = static_cast<std::int64_t>((engine::Time::Now() - timerStartTime) * 1000) % MillisecondsPerHour;
    timerText->SetText(fmt::format("{}.{:03}", elapsed / 1000, elapsed % 1000));
}

void DebugPanel::OpenPanel() {
    if (DebuggingAllowed()) SetPanelActive(true);
}

void DebugPanel::SetPanelActive(bool active) {
    if (active) {
        // Stored only when the panel was closed. A second opening would otherwise store the 0 set
        // below, and closing would leave the game stopped.
        if (!panelEnabled) prevTimeScale = engine::Time::Scale();
        engine::Time::SetScale(0);
    } else if (prevTimeScale > 0) {
        engine::Time::SetScale(prevTimeScale);
    }
    panelEnabled = active;
    panel->SetActive(active);
    // The group stays fully visible while the panel is open, whatever uIVisible says.
    mainCanvasGroup->SetAlpha(active || uIVisible ? 1 : 0);
    RefreshAlphaText();
}

void DebugPanel::ToggleFastForward() {
    fastForwardEnabled = !fastForwardEnabled;
    const float scale = fastForwardEnabled ? fastForwardTimeScale : 1;
    // Time has to stay at 0 behind an open panel, so the new scale is parked for closing: with the
    // default of 3, prevTimeScale becomes 3.
    if (panelEnabled) {
        prevTimeScale = scale;
    } else {
        engine::Time::SetScale(scale);
    }
}

void DebugPanel::ToggleUI() {
    engine::Canvas& canvas = *GameUI::I()->Canvas();
    canvas.SetEnabled(!canvas.IsEnabled());
}

void DebugPanel::ToggleUIAlpha() {
    uIVisible = !uIVisible;
    RefreshAlphaText();
}

void DebugPanel::RefreshAlphaText() {
    uIAlphaText->SetText(fmt::format("TOGGLE UI ALPHA: \n{}", uIVisible ? "100%" : "0%"));
}

void DebugPanel::ToggleOverlay(bool& shown) {
    // The reference points into the per-run switches, so the flip outlasts this panel.
    shown = !shown;
    RefreshOverlays();
}

void DebugPanel::RefreshOverlays() {
    fpsText->Object().SetActive(switches->fps);
    timerText->Object().SetActive(switches->timer);
    infoText->Object().SetActive(switches->info);
    bannerPreview->SetActive(switches->bannerPreview);
}

void DebugPanel::ResetTimer() {
    if (switches->timer) timerStartTime = engine::Time::Now();
}

void DebugPanel::RestartLevel() {
    // An open panel holds the time scale at 0, so it is put back before the scene restarts.
    ClosePanel();
    GameManager::I()->RestartScene();
}

void DebugPanel::ResetCurrentLevel() {
    GameDataManager::I()->DeleteLevelSave();
    RestartLevel();
}

void DebugPanel::ResetAll() {
    GameDataManager::DeleteAllLevelSaves();
    GameDataManager::I()->DeleteLevelSave();
    GameDataManager::I()->Delete();
    engine::Preferences::Get().DeleteAll();
    // Comes last so that the scene starts again with the saves and preferences already gone.
    RestartLevel();
}

void DebugPanel::UnlockAndCompleteAll() {
    ClosePanel();
    Levels::LevelManager::I()->CurrentLevel()->CompleteAll();
}

void DebugPanel::UnlockAndCompleteVisible() {
    ClosePanel();
    Levels::LevelManager::I()->CurrentLevel()->CompleteVisible();
}

void DebugPanel::GiveMoney() {
    Give(ResourceType::Money);
}

void DebugPanel::GiveTickets() {
    Give(ResourceType::RewardTicket);
}

void DebugPanel::UnlockAllLevels() {
    Levels::LevelManager::I()->UnlockAllLevels();
    RestartLevel();
}

void DebugPanel::UnlockNextLevel() {
    Levels::LevelManager::I()->UnlockNextLevel(true);
    ClosePanel();
}

void DebugPanel::SpawnMagnetCar() {
    const engine::Vec3 player = PlayerManager::I()->PlayerInstance()->Object().Position();
    // A crane is added only if none is found, but each call adds another 300 pieces of trash. The
    // offset follows the world's axes, not the player's heading.
    if (!engine::FindFirst<MovingCrane>())
        engine::Instantiate(*magnetCarTemplate, {.position = player + MagnetCarOffset});
    for (int i = 0; i < TrashCount; ++i) {
        const engine::SceneObject& trash = *CollectionExt::GetRandomElement(trashTemplates);
        // The circle's y becomes the world's z: a point (0.6, -0.2) is scaled to (15, -5), which
        // puts the piece at (15, 0.25, -5) from the player.
        const engine::Vec2 spot = engine::Random::Shared().InsideUnitCircle() * TrashRadius;
        engine::Instantiate(trash, {.position = player + engine::Vec3(spot.x, TrashHeight, spot.y)});
    }
    ClosePanel();
}
