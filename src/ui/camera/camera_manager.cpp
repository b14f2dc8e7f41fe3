/*
 * Switches between the rig's cameras by priority and runs focus cutscenes as a routine.
 * ActivateCamera gives one camera the live priority and the others 0, and a lock makes it ignore
 * later calls. A cutscene goes from SetFocusCutscene through PlayCutscene to FocusOn and, after
 * the wait, to EndCutscene, which has to unlock before it can switch back. Both ends can leave a
 * custom blend in nextBlend, which the callback set in OnCreate uses up.
 */
#include "ui/camera/camera_manager.h"

#include <algorithm>

#include "core/helpers/routine_ext.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/input/controls_manager.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/events.h"
#include "ui/screens/game_ui.h"

namespace {

constexpr int FrameRate = 60;
constexpr int LivePriority = 10;

void EnablePlayerActions(bool enable) {
    PlayerManager::I()->PlayerInstance()->Actions()->SetEnabled(enable);
}

}  // namespace

void VirtualCamera::Describe(engine::Type<VirtualCamera>& description) {
    description.Field("type", &VirtualCamera::type).Field("virtualCamera", &VirtualCamera::virtualCamera);
}

void CameraManager::Describe(engine::Type<CameraManager>& type) {
    type.Field("camera", &CameraManager::camera)
        .Field("brain", &CameraManager::brain)
        .Field("virtualCameras", &CameraManager::virtualCameras)
        .Field("defaultWorkerUpgrade", &CameraManager::defaultWorkerUpgrade)
        .State("busy", &CameraManager::busy)
        .State("cameraSwitchLock", [](const CameraManager& manager) { return manager.lockedTo.has_value(); })
        .Action("UnlockCameraLock", &CameraManager::UnlockCameraLock);
}

void CameraManager::OnCreate() {
    if (instance) return engine::Destroy(Object());
    instance = this;
    engine::Screen::SetTargetFrameRate(FrameRate);
    engine::Screen::SetVerticalSync(false);
    // The exchange empties nextBlend, so a custom blend shapes one camera change and the next one
    // keeps the blend it came with.
    brain->SetBlendOverride(
        {this, [this](engine::CameraBlend& blend) { blend = std::exchange(nextBlend, {}).value_or(blend); }});

    // Read before a cutscene changes this camera, so that FocusOn can undo what an earlier one
    // set. A rig without a FocusCutscene camera throws here.
    const engine::RigCamera& focus = CameraOf(CameraType::FocusCutscene);
    focusViewDefaultOffset = focus.FollowOffset();
    focusViewDefaultAimOffset = focus.AimOffset();
    focusViewDefaultOrthoSize = focus.OrthographicSize();
}

engine::RigCamera& CameraManager::CameraOf(CameraType type) const {
    const auto found = std::ranges::find(virtualCameras, type, &VirtualCamera::type);
    if (found == virtualCameras.end())
        throw std::invalid_argument("There is no camera of type " + std::string(engine::NameOf(type)));
    return *found->virtualCamera;
}

CameraType CameraManager::LiveType() const {
    const auto live = std::ranges::find(virtualCameras, LivePriority,
                                        [](const VirtualCamera& entry) { return entry.virtualCamera->Priority(); });
    // The focus camera is still live after a cutscene that stayed on its target. It doesn't count
    // as a view to return to, so the next cutscene goes back to PlayerOnFoot.
    return live == virtualCameras.end() || live->type == CameraType::FocusCutscene ? CameraType::PlayerOnFoot
                                                                                   : live->type;
}

void CameraManager::ActivateCamera(CameraType type, bool lockCam) {
    if (lockedTo) return;
    // Looked up before anything changes: if the type has no camera, the throw leaves the lock and
    // the priorities as they were.
    engine::RigCamera& chosen = CameraOf(type);
    if (lockCam) lockedTo = type;
    for (const VirtualCamera& entry : virtualCameras) entry.virtualCamera->SetPriority(0);
    chosen.SetPriority(LivePriority);
}

void CameraManager::AssignTransformToCamera(CameraType type, engine::Ref<engine::SceneObject> target) {
    CameraOf(type).SetFollow(target);
    CameraOf(type).SetLookAt(target);
}

void CameraManager::SetFocusCutscene(const CameraCutsceneSettings& settings, bool flyBackToPlayer) {
    if (busy && !settings.force) return;
    // The routine stopped here never reaches EndCutscene; its replacement gives back the controls
    // and clears busy.
    RoutineExt::Stop(cutscene);
    // A forced cutscene breaks into another, whose focus is live by now: the way back is the one taken before.
    if (!busy) returnTo = LiveType();
    busy = true;
    cutscene = Start(PlayCutscene(settings, flyBackToPlayer));
}

void CameraManager::WorkerUpgradeFocusCutscene(engine::Ref<engine::SceneObject> target,
                                               std::optional<CameraCutsceneSettings> customSettings) {
    CameraCutsceneSettings settings = customSettings.value_or(defaultWorkerUpgrade);
    settings.target = target;
    SetFocusCutscene(settings, true);
}

engine::Routine CameraManager::PlayCutscene(CameraCutsceneSettings settings, bool flyBackToPlayer) {
    Events::Game().OnCutsceneStart.Raise();
    GameUI::I()->OpenScreen(GameScreenType::Cutscene);
    ControlsManager::I()->Toggle(false);
    EnablePlayerActions(false);
    co_await engine::Seconds{settings.delay};

    FocusOn(settings);
    co_await engine::Seconds{settings.waitTime};

    EndCutscene(settings, flyBackToPlayer);
}

void CameraManager::FocusOn(const CameraCutsceneSettings& settings) {
    if (settings.customBlend.Enabled()) nextBlend = settings.customBlend.Value().to;
    engine::RigCamera& focus = CameraOf(CameraType::FocusCutscene);
    focus.SetOrthographicSize(settings.orthoSize.ValueOr(focusViewDefaultOrthoSize));
    focus.SetFollowOffset(settings.followOffset.ValueOr(focusViewDefaultOffset));
    focus.SetAimOffset(settings.aimOffset.ValueOr(focusViewDefaultAimOffset));
    AssignTransformToCamera(CameraType::FocusCutscene, settings.target);
    // If an earlier cutscene still holds the lock, this call is ignored, but the focus camera is
    // live already and has just been given the new target.
    ActivateCamera(CameraType::FocusCutscene, true);
    SoundSystem::Instance()->Cutscene();
}

void CameraManager::EndCutscene(const CameraCutsceneSettings& settings, bool flyBackToPlayer) {
    if (settings.customBlend.Enabled()) nextBlend = settings.customBlend.Value().back;
    if (flyBackToPlayer) {
        // A screen that has taken over stays open, and keeps any view that it has locked for itself.
        const bool undisturbed = GameUI::I()->IsCurrent(GameScreenType::Cutscene);
        // With another screen open and the lock held by, say, ZoneUpgrade, the lock survives and
        // the ActivateCamera call below is ignored.
        if (undisturbed || lockedTo == CameraType::FocusCutscene) UnlockCameraLock();
        if (undisturbed) GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    }
    // Without flyBackToPlayer the lock from FocusOn still stands, so this changes nothing, yet the
    // controls and the player's actions come back.
    ActivateCamera(returnTo);
    ControlsManager::I()->Toggle(true);
    Events::Game().OnCutsceneEnd.Raise();
    busy = false;
    EnablePlayerActions(true);
}
