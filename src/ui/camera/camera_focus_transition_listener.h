#pragma once
#include "ui/camera/camera_cutscene_settings.h"

/// A focus cutscene that content can wire to an event.
class CameraFocusTransitionListener : public engine::Component {
public:
    static void Describe(engine::Type<CameraFocusTransitionListener>& type);

    const CameraCutsceneSettings& Settings() const { return settings; }
    void SetSettings(CameraCutsceneSettings newSettings) { settings = std::move(newSettings); }

    /// Does nothing without a target.
    void Activate(bool flyBackToPlayer = true);

private:
    CameraCutsceneSettings settings;
};
