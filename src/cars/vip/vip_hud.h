#pragma once
#include <optional>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// Shows how long the VIP will still wait. Between VIPs it is scaled to nothing.
class VIPClientTimerUI : public engine::Component {
public:
    static void Describe(engine::Type<VIPClientTimerUI>& type);

    void StartTimerUpdate() { Toggle(true); }
    void StopTimerUpdate() { Toggle(false); }
    static int GetTimeInSeconds();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Toggle(bool running);

    float scaleTweenDuration = 0.5f;
    engine::Ease scaleUpEase = engine::Ease::OutSine;
    engine::Ease scaleDownEase = engine::Ease::InSine;
    engine::Ref<engine::Text> timerText;

    bool updateTimer = false;
    std::optional<int> shownSeconds;  ///< What the text says, while it is updated.
    engine::Tween scaleTween;
};

/// Asks the camera to show the VIP's car.
class FocusOnVIPCarButton : public engine::Component {
public:
    static void Describe(engine::Type<FocusOnVIPCarButton>& type);

    static inline engine::PerRun<engine::Event<>> OnButtonPressed;

    void OnFocusOnVIPCarButtonPressed() { OnButtonPressed->Raise(); }
};
