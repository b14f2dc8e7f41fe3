#pragma once
#include <optional>
#include <vector>

#include "ui/camera/camera_cutscene_settings.h"

enum class CameraType : int {
    PlayerOnFoot,
    PlayerOnStreet,
    PlayerCargo,
    FocusCutscene,
    PlayerCloak,
    PlayerLVL3_Z2,
    PlayerInCar,
    ZoneUpgrade,
};

struct VirtualCamera {
    static void Describe(engine::Type<VirtualCamera>& description);

    CameraType type = CameraType::PlayerOnFoot;
    engine::Ref<engine::RigCamera> virtualCamera;
};

/// Chooses which of the rig's cameras is live, and plays the cutscenes in which the camera leaves the player.
/// Naming a type that it has no camera for throws.
class CameraManager : public engine::Component {
public:
    static void Describe(engine::Type<CameraManager>& type);
    static engine::Ref<CameraManager> I() { return instance; }

    engine::Ref<engine::Camera> Camera() const { return camera; }
    /// A focus cutscene is running.
    bool Busy() const { return busy; }

    /// Ignored while the camera is locked.
    void ActivateCamera(CameraType type, bool lockCam = false);
    void UnlockCameraLock() { lockedTo.reset(); }
    void AssignTransformToCamera(CameraType type, engine::Ref<engine::SceneObject> target);

    /// Dropped while another runs, unless the settings force it. Without `flyBackToPlayer` the camera stays locked on
    /// the target, and the cutscene screen stays open.
    void SetFocusCutscene(const CameraCutsceneSettings& settings, bool flyBackToPlayer);
    void WorkerUpgradeFocusCutscene(engine::Ref<engine::SceneObject> target,
                                    std::optional<CameraCutsceneSettings> customSettings = {});

private:
    void OnCreate() override;

    engine::RigCamera& CameraOf(CameraType type) const;
    /// The player's own view that is live, which a cutscene goes back to: in a car, that car's.
    CameraType LiveType() const;
    engine::Routine PlayCutscene(CameraCutsceneSettings settings, bool flyBackToPlayer);
    void FocusOn(const CameraCutsceneSettings& settings);
    void EndCutscene(const CameraCutsceneSettings& settings, bool flyBackToPlayer);

    static inline engine::Ref<CameraManager> instance;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::CameraRig> brain;
    std::vector<VirtualCamera> virtualCameras;
    CameraCutsceneSettings defaultWorkerUpgrade;

    float focusViewDefaultOrthoSize = 0;
    engine::Vec3 focusViewDefaultOffset;
    engine::Vec3 focusViewDefaultAimOffset;
    std::optional<engine::CameraBlend> nextBlend;  ///< For one change of camera only.
    std::optional<CameraType> lockedTo;            ///< The switch lock, and the camera that set it.
    engine::RoutineHandle cutscene;
    CameraType returnTo = CameraType::PlayerOnFoot;
    bool busy = false;
};
