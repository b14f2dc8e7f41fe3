/*
 * Hands the stored settings to CameraManager::SetFocusCutscene. Two lambdas turn the
 * flyBackToPlayer argument into two named actions without arguments: Activate passes the default
 * true, ActivateAndStay passes false.
 */
#include "ui/camera/camera_focus_transition_listener.h"

#include "engine/data/type.h"
#include "ui/camera/camera_manager.h"

void CameraFocusTransitionListener::Describe(engine::Type<CameraFocusTransitionListener>& type) {
    type.Field("settings", &CameraFocusTransitionListener::settings)
        .Action(
            "Activate", +[](CameraFocusTransitionListener& listener) { listener.Activate(); })
        .Action("ActivateAndStay", +[](CameraFocusTransitionListener& listener) { listener.Activate(false); });
}

void CameraFocusTransitionListener::Activate(bool flyBackToPlayer) {
    if (settings.target) CameraManager::I()->SetFocusCutscene(settings, flyBackToPlayer);
}
