#pragma once
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

/// A curtain over the level. It is opaque and blocks touches from its creation, so its object starts switched off.
class LoadingScreen : public engine::Component {
public:
    static void Describe(engine::Type<LoadingScreen>& type);

    // Both run in real time.
    engine::Routine FadeIntoGameSequence();
    engine::Routine FadeOutOfGameSequence();

    void OpenDebugButton();

private:
    void OnCreate() override;

    engine::Routine Fade(bool cover, float duration);

    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.35f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
};
