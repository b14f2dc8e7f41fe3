#pragma once
#include "core/singleton.h"
#include "state/boot/scene_index.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Core::SceneManagement {

/// Runs the boot scene: waits for the SDK, loads the saves, then loads the saved level beside itself, behind a progress
/// bar. Every level change starts the boot scene afresh.
class SceneController : public Singleton<SceneController> {
public:
    static void Describe(engine::Type<SceneController>& type);

    /// Whether a level is on screen: it has started, the loading canvas is gone and no other is on its way.
    static bool IsPlaying();

    /// `value` is in [0, 1].
    void UpdatePercent(float value);

    /// Unloads the level and boots again. Save first.
    void UnloadOldLoadNew();
    bool IsLeavingLevel() const { return leavingLevel; }

private:
    void OnCreate() override;
    void OnPause(bool paused) override;

    engine::Routine StartSavedLevel();
    engine::Routine GetLoadingProgress(SceneIndex loadScene);
    engine::Routine FillBar(float from, float to);
    engine::Routine UnloadAndReboot();

    engine::Ref<engine::Slider> bar;
    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<engine::Text> percent;

    engine::RoutineHandle booting;
    SceneIndex levelScene = SceneIndex::Loading;
    bool leavingLevel = false;
};

}  // namespace Core::SceneManagement
