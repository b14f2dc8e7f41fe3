#pragma once
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

/// Pops a random emoji up over a pawn's head. Random delays keep a table of diners from chatting in step.
class PawnChatBubble : public engine::Component {
public:
    static void Describe(engine::Type<PawnChatBubble>& type);

    /// Only a change counts, so it may be called every frame.
    void ToggleChatBubble(bool toggle);

private:
    void OnCreate() override;
    void ScaleTo(float scale, engine::Ease ease, engine::Vec2 delayRange);

    float scaleTweenDuration = 0.2f;  ///< For the whole way between hidden and shown.
    engine::Ease scaleUpEase = engine::Ease::OutSine;
    engine::Ease scaleDownEase = engine::Ease::InSine;
    engine::Vec2 delayBeforeScaleUpTweenRange{0, 1};
    engine::Vec2 delayBeforeScaleDownTweenRange{0, 1};
    std::vector<engine::Asset<engine::Texture>> emojiTextures;
    engine::Ref<engine::Renderer> emojiParticleSystemRenderer;
    engine::Ref<engine::SceneObject> chatBubbleTransform;  ///< Its own object unless set.

    engine::Tween chatBubbleScaleTween;
    bool shown = false;
};
