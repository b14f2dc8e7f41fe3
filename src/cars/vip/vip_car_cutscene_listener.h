#pragma once
#include "engine/scene/component.h"

class CameraFocusTransitionListener;

/// On a VIP's car: the camera flies to the first of a run as it arrives, and to any when the HUD's button asks.
class VIPCarCutsceneListener : public engine::Component {
public:
    static void Describe(engine::Type<VIPCarCutsceneListener>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnArrived();
    void OnFocusRequested();
    bool IsOnScreen() const;

    engine::Ref<CameraFocusTransitionListener> cutsceneListener;
    engine::Ref<CameraFocusTransitionListener> focusOnVIPCarRequestedCutsceneListener;
};
