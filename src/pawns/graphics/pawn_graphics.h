#pragma once
#include "pawns/pawn_component.h"

namespace engine {
class ParticleSystem;
}
class PawnChatBubble;
class PawnSkin;

/// A pawn's look: the skin that it wears, and the effects that stay with it whatever the skin.
class PawnGraphics : public PawnComponent {
public:
    static void Describe(engine::Type<PawnGraphics>& type);
    void Setup() override;

    engine::Ref<PawnSkin> CurrentSkin() const { return currentSkin; }
    /// The parent of the carried stack.
    engine::Ref<engine::SceneObject> ResourceHolder() const { return resourceHolder; }

    /// Wears a copy of the template `skin`, and goes on with what it was doing. The old skin's callbacks are lost.
    engine::Ref<PawnSkin> AssignSkin(const PawnSkin& skin);

    void PlaySpeedBoostPowerUp();
    void PlayUpgradeParticle();
    void ToggleSpeedBoostTrail(bool toggle);
    void ToggleWalkTrail(bool toggle);
    void ToggleSkin(bool toggle);
    void ToggleCookingEffect(bool toggle);
    void ToggleChatBubble(bool toggle);

private:
    void OnFrame() override;
    engine::Ref<PawnSkin> StartSkin() const;

    engine::Ref<engine::SceneObject> skinHolder;
    engine::Ref<engine::SceneObject> resourceHolder;
    engine::Ref<PawnSkin> forceSkinOnStart;  ///< Without one, the level dresses the pawn by its kind.
    engine::Ref<engine::ParticleSystem> speedBoostPowerUp;
    engine::Ref<engine::SceneObject> speedBoostTrail;
    engine::Ref<engine::ParticleSystem> upgradeParticle;
    engine::Ref<engine::ParticleSystem> cookingEffect;  ///< Optional.

    engine::Ref<PawnChatBubble> chatBubble;
    engine::Ref<PawnSkin> currentSkin;
};
