/*
 * Shows and hides an emoji bubble by scaling its object between 0 and 1. ToggleChatBubble drops
 * repeated calls and picks a fresh emoji for each showing, then ScaleTo replaces the running tween
 * with a delayed one. OnCreate has to run first, since it settles which object is scaled and
 * starts it hidden.
 */
#include "pawns/graphics/pawn_chat_bubble.h"

#include "core/helpers/collection_ext.h"
#include "core/helpers/shader_hash.h"
#include "engine/data/type.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

void PawnChatBubble::Describe(engine::Type<PawnChatBubble>& type) {
    using Self = PawnChatBubble;
    type.Field("scaleTweenDuration", &Self::scaleTweenDuration)
        .Field("scaleUpEase", &Self::scaleUpEase)
        .Field("scaleDownEase", &Self::scaleDownEase)
        .Field("delayBeforeScaleUpTweenRange", &Self::delayBeforeScaleUpTweenRange)
        .Field("delayBeforeScaleDownTweenRange", &Self::delayBeforeScaleDownTweenRange)
        .Field("emojiTextures", &Self::emojiTextures)
        .Field("emojiParticleSystemRenderer", &Self::emojiParticleSystemRenderer)
        .Field("chatBubbleTransform", &Self::chatBubbleTransform);
}

void PawnChatBubble::ToggleChatBubble(bool toggle) {
    // Stores the new state and compares the old one in a single step, so repeats neither restart
    // the tween nor swap the emoji.
    if (std::exchange(shown, toggle) == toggle) return;
    if (!toggle) return ScaleTo(0, scaleDownEase, delayBeforeScaleDownTweenRange);

    engine::PropertySet properties;
    properties.SetTexture(ShaderHash::MAIN_TEX, CollectionExt::GetRandomElement(emojiTextures));
    emojiParticleSystemRenderer->SetProperties(properties);
    ScaleTo(1, scaleUpEase, delayBeforeScaleUpTweenRange);
}

void PawnChatBubble::OnCreate() {
    if (!chatBubbleTransform) chatBubbleTransform = Object();
    chatBubbleTransform->SetLocalScale(engine::Zero);
}

void PawnChatBubble::ScaleTo(float scale, engine::Ease ease, engine::Vec2 delayRange) {
    // Also cancels a tween still in its delay.
    chatBubbleScaleTween.Kill();
    // Time follows the distance left: from 0.75 down to 0 takes 0.2 * 0.75 = 0.15 seconds, so a
    // reversal keeps the usual pace.
    const float duration = scaleTweenDuration * std::abs(scale - chatBubbleTransform->LocalScale().x);
    chatBubbleScaleTween = engine::Tweens::Scale(*chatBubbleTransform, engine::One * scale, duration)
                               .SetEase(ease)
                               .SetDelay(engine::Random::Shared().Range(delayRange.x, delayRange.y));
}
