/*
 * Brings a loaded level to life and takes it down again. Creation runs the whole start in one go:
 * the UI, the settings, the level itself, the money transfer, the tutorial check and the controls,
 * with the loaded flag raised last. Settings pass from the save record through ApplySettings into
 * ApplyQualityTier, which sets the graphics and timing values together. Leaving goes through
 * RestartScene, which saves, closes the saves and hands over to the scene controller.
 */
#include "state/boot/game_manager.h"

#include <array>

#include "core/haptics/vibration.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "pawns/input/controls_manager.h"
#include "state/boot/exception_catcher.h"
#include "state/boot/scene_controller.h"
#include "state/config/device_info.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "state/save/start_tutorial.h"
#include "ui/debug/debug_panel.h"
#include "ui/screens/game_ui.h"

using Core::SceneManagement::SceneController;

namespace {

constexpr std::array renderScaleByTier{0.8f, 0.9f, 1.f};
constexpr int lowestTierFrameRate = 30;
constexpr int fullFrameRate = 60;

}  // namespace

void GameManager::Describe(engine::Type<GameManager>& type) {
    type.State("Loaded", &GameManager::loaded).State("LevelStartedTime", &GameManager::levelStartedTime);
}

// A second manager destroys itself before it reaches Initialize, so it cannot start the level
// again.
void GameManager::OnCreate() {
    if (instance) return engine::Destroy(Object());
    instance = this;
    Initialize();
}

void GameManager::OnEnable() {
    engine::Log::AddHook(this, &Core::ExceptionCatcher::LogCallback);
}

void GameManager::OnDisable() {
    engine::Log::RemoveHooks(this);
}

void GameManager::Initialize() {
    GameUI::I()->Initialize();
    ApplySettings();
    Levels::LevelManager::I()->Initialize();
    TransferMoneyToInventory();
    StartTutorial::CheckState();
    ControlsManager::I()->Setup(true);
    levelStartedTime = engine::Time::Now();
    GameUI::I()->DebugPanel()->SetTimerStartTime(levelStartedTime);
    // Last, because SceneController::IsPlaying reads it and must not report a level that is still
    // being set up.
    loaded = true;
}

void GameManager::ApplySettings() {
    const SettingsSaveData& settings = GameDataManager::I()->SettingsData();
    SoundSystem::Instance()->Initialize({.musicVolume = settings.musicVolume,
                                         .soundVolume = settings.soundVolume,
                                         .musicMuted = settings.musicMuted,
                                         .soundMuted = settings.soundMuted});
    Drimsel::Vibration::Toggle(settings.hapticsEnabled);
    // Forced, because the saved tier may equal the engine's current level while the frame rate is
    // still the one set for the boot.
    ApplyQualityTier(settings.qualityTierIndex, true);
}

void GameManager::ApplyQualityTier(int qualityTierIndex, bool force) {
    if (qualityTierIndex == engine::Quality::Level() && !force) return;
    if (qualityTierIndex < 0) {
        qualityTierIndex = DeviceInfo::QualityTier();
        GameDataManager::I()->SettingsData().qualityTierIndex = qualityTierIndex;
        GameDataManager::I()->SaveSettings();
    }
    engine::Quality::SetLevel(qualityTierIndex);
    // Tier 0 draws at 0.8 of full size and tier 2 at 1. A tier past the end of the table leaves
    // the render scale as it is.
    if (qualityTierIndex < std::ssize(renderScaleByTier))
        ChangeResolution(renderScaleByTier[static_cast<std::size_t>(qualityTierIndex)]);

    const int frameRate = qualityTierIndex == 0 ? lowestTierFrameRate : fullFrameRate;
    engine::Screen::SetTargetFrameRate(frameRate);
    // One physics step per target frame: 1/30 s on tier 0, 1/60 s on the others.
    engine::Time::SetPhysicsStep(1.f / static_cast<float>(frameRate));
}

void GameManager::ChangeResolution(float multiplier) {
    engine::Quality::SetRenderScale(multiplier);
}

void GameManager::TransferMoneyToInventory() {
    auto& saveData = GameDataManager::I()->SaveData();
    const int money = saveData.currency.money;
    // Once the money has moved, the old balance is zero and later starts stop here.
    if (money <= 0) return;
    // The wallet's first entry is written as it is made. No write may see the money in both places, or in neither.
    saveData.player.GetResourceSaveByType(ResourceType::Money);
    saveData.currency.Decrease(money);
    saveData.player.AddResource(ResourceType::Money, money);
}

void GameManager::SwitchLevel(int levelId) {
    // Tested here as well as in RestartScene, so that a late call cannot change the level index of
    // a switch already under way.
    if (SceneController::I()->IsLeavingLevel()) return;
    GameDataManager::I()->Profile().currentLevelIndex = levelId;
    RestartScene();
}

void GameManager::RestartScene() {
    if (SceneController::I()->IsLeavingLevel()) return;
    GameDataManager::I()->SaveEverything();
    GameDataManager::I()->Close();
    SceneController::I()->UnloadOldLoadNew();
}
