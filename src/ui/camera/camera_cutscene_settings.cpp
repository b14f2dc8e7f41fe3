/*
 * Registers the members of the cutscene settings and of the blend pair under string names.
 * TransitionCameraBlends keeps the blend towards the target apart from the one back, and
 * CameraCutsceneSettings takes the pair as one field, customBlend.
 */
#include "ui/camera/camera_cutscene_settings.h"

#include "engine/data/type.h"

void TransitionCameraBlends::Describe(engine::Type<TransitionCameraBlends>& type) {
    type.Field("to", &TransitionCameraBlends::to).Field("back", &TransitionCameraBlends::back);
}

void CameraCutsceneSettings::Describe(engine::Type<CameraCutsceneSettings>& type) {
    type.Field("target", &CameraCutsceneSettings::target)
        .Field("force", &CameraCutsceneSettings::force)
        .Field("delay", &CameraCutsceneSettings::delay)
        .Field("waitTime", &CameraCutsceneSettings::waitTime)
        .Field("customBlend", &CameraCutsceneSettings::customBlend)
        .Field("orthoSize", &CameraCutsceneSettings::orthoSize)
        .Field("followOffset", &CameraCutsceneSettings::followOffset)
        .Field("aimOffset", &CameraCutsceneSettings::aimOffset);
}
