/*
 * Carries the game from start-up into the saved level, and from a level back to start-up. Creation
 * starts one routine that waits for the SDK, loads the saves, settles which level to open and
 * loads its scene while the bar fills. Leaving runs the other way: the canvas covers the screen,
 * the level's scene is unloaded and the boot scene is loaded again. The canvas does double duty,
 * since IsPlaying also reads it to tell whether a level is in view.
 */
#include "state/boot/scene_controller.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/wall_clock.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "sdk/quorlent.h"
#include "state/boot/game_manager.h"
#include "state/config/asset_manager.h"
#include "state/events.h"
#include "state/level/level_data.h"
#include "state/save/game_data_manager.h"

namespace Core::SceneManagement {
namespace {

// Holds until GameManager applies the saved quality tier, which sets a frame rate of its own.
constexpr int bootFrameRate = 60;

// Where the bar stands.
constexpr float waitingForSdk = 0.1f;
constexpr std::array phaseEnds{0.25f, 0.5f, 0.7f};  ///< The scene's own progress fills the rest.

// Each phase asks for 15 waits of 0.005 s, so the three take at least 0.225 s together.
constexpr int stepsPerPhase = 15;
constexpr float stepTime = 0.005f;
constexpr float fullBarTime = 0.5f;  ///< The level settles behind the canvas meanwhile.

constexpr float unloadPollTime = 0.05f;
// With 0.05 s between polls, the wait for the unload is given up after about 5 s.
constexpr int mostUnloadPolls = 100;

/// The level that the profile is in. One that this version of the game does not have becomes the first.
engine::Asset<Data::LevelData> SettleCurrentLevel(Storage::Data::Player& profile) {
    const Data::LevelProgressionData& progression = *AssetManager::I()->Config().progressionData;
    if (!progression.GetLevelDataByIndex(profile.currentLevelIndex)) {
        engine::Log::Warning("There is no level {}: starting in the first", profile.currentLevelIndex);
        // The profile itself is corrected, not just the result, so whatever reads the index later
        // agrees with the scene that is loaded. An empty level list makes at() throw.
        profile.currentLevelIndex = progression.levelDatas.at(0)->levelIndex;
    }
    return progression.GetLevelDataByIndex(profile.currentLevelIndex);
}

}  // namespace

void SceneController::Describe(engine::Type<SceneController>& type) {
    type.Field("bar", &SceneController::bar)
        .Field("canvas", &SceneController::canvas)
        .Field("percent", &SceneController::percent);
}

bool SceneController::IsPlaying() {
    // The manager is tested first: it comes with the level, so during the boot there may be none
    // to ask.
    return GameManager::I() && GameManager::I()->Loaded() && !I()->canvas->IsActiveSelf();
}

void SceneController::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must not start a second boot.
    if (!IsInstance()) return;
    engine::Screen::SetVerticalSync(false);
    engine::Screen::SetTargetFrameRate(bootFrameRate);
    canvas->SetActive(true);
    booting = Start(StartSavedLevel());
}

void SceneController::OnPause(bool paused) {
    if (!paused) return;
    GameDataManager& saves = *GameDataManager::I();
    auto& profile = saves.Profile();
    // Stamped before the save below so that the time goes into it. Each level index keeps its own
    // stamp.
    profile.popupIdleMoneyTakeTimestamps[profile.currentLevelIndex] = engine::WallClock::Get().UnixSeconds();
    // A paused app may never run again, and closing the window pauses first.
    saves.SaveEverything();
}

void SceneController::UpdatePercent(float value) {
    bar->SetValue(value);
    // Read back from the bar, so that the text and the bar show the same value: 0.25 gives "25%".
    percent->SetText(fmt::format("{}%", engine::RoundToInt(bar->Value() * 100)));
}

engine::Routine SceneController::StartSavedLevel() {
    UpdatePercent(waitingForSdk);
    co_await engine::Until{&Quorlent::Initialized};

    // Has to come before the level's scene is loaded, or listeners added as the level starts would
    // be lost.
    Events::Initialize();
    GameDataManager& saves = *GameDataManager::I();
    saves.Load();
    saves.LoadSettings();
    // Settled before LoadCurrentLevel, while the profile may still name a level that does not
    // exist. The scene is kept in the field because UnloadAndReboot needs it later.
    levelScene = SettleCurrentLevel(saves.Profile())->sceneIndex;
    saves.LoadCurrentLevel();
    co_await GetLoadingProgress(levelScene);
}

engine::Routine SceneController::GetLoadingProgress(SceneIndex loadScene) {
    engine::Tweens::KillAll();
    canvas->SetActive(true);

    float reached = 0;
    // Each phase starts where the one before ended: 0 to 0.25, then to 0.5, then to 0.7, where
    // `reached` stays for the scene load.
    for (const float end : phaseEnds) co_await FillBar(std::exchange(reached, end), end);
    // The level pays out its idle earnings as it starts, and those need the time away.
    co_await engine::Until{[] { return !GameDataManager::I()->MeasuringTimeAway(); }};

    const engine::SceneOperation load = engine::Scenes::LoadAdditive(ScenePath(loadScene));
    while (!load.IsDone()) {
        // Scene progress is spread over the remaining stretch, so a progress of 0.5 shows as 0.85.
        // Taking the larger value keeps the bar from moving back.
        UpdatePercent(std::max(bar->Value(), engine::Lerp(reached, 1.f, load.Progress())));
        co_await engine::NextFrame{};
    }
    engine::Scenes::SetActive(*engine::Scenes::Find(ScenePath(loadScene)));

    UpdatePercent(1);
    co_await engine::Seconds(fullBarTime);
    canvas->SetActive(false);
}

engine::Routine SceneController::FillBar(float from, float to) {
    for (int step = 1; step <= stepsPerPhase; ++step) {
        UpdatePercent(engine::Lerp(from, to, static_cast<float>(step) / stepsPerPhase));
        co_await engine::Seconds(stepTime);
    }
}

void SceneController::UnloadOldLoadNew() {
    // Tests and sets the flag in one step. Nothing here clears it, as the next boot brings a new
    // controller.
    if (std::exchange(leavingLevel, true)) return;
    // The level can ask to leave while GetLoadingProgress is still in its closing wait. Left
    // running, that routine would hide the canvas in the middle of the unload.
    booting.Stop();
    // The boot waits in game time, which the level may have stopped.
    engine::Time::SetScale(1);
    UpdatePercent(0);
    canvas->SetActive(true);
    // The boot scene becomes the active one before the level's scene, active until now, is
    // unloaded.
    engine::Scenes::SetActive(Object().GetScene());
    Start(UnloadAndReboot());
}

engine::Routine SceneController::UnloadAndReboot() {
    const engine::SceneOperation unload = engine::Scenes::Unload(ScenePath(levelScene));
    for (int polls = 0; !unload.IsDone() && polls < mostUnloadPolls; ++polls) {
        engine::Log::Info("Waiting for scene to unload...");
        co_await engine::Seconds(unloadPollTime);
    }
    try {
        engine::Scenes::Load(ScenePath(SceneIndex::Loading));
    } catch (const engine::ContentError& error) {
        engine::Log::Error("Error loading scene: {}", error.what());
    }
}

}  // namespace Core::SceneManagement
