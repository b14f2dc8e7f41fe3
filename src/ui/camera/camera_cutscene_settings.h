#pragma once
#include "core/values/optional.h"
#include "engine/render/camera_rig.h"

struct TransitionCameraBlends {
    static void Describe(engine::Type<TransitionCameraBlends>& type);

    engine::CameraBlend to;
    engine::CameraBlend back;
};

/// One flight of the camera to something and back. What is not set stays as the focus camera was authored.
struct CameraCutsceneSettings {
    static void Describe(engine::Type<CameraCutsceneSettings>& type);

    engine::Ref<engine::SceneObject> target;
    bool force = false;  ///< Breaks into a running cutscene.
    float delay = 0.2f;  ///< Seconds before the camera moves.
    float waitTime = 2;  ///< Seconds from then until it turns back.
    Optional<TransitionCameraBlends> customBlend;
    Optional<float> orthoSize;
    Optional<engine::Vec3> followOffset;
    Optional<engine::Vec3> aimOffset;
};
