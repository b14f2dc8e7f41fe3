#pragma once
#include "core/sound/pawn_action.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace engine
class AnimatorEventHandler;
class PawnAudio;
class PawnGraphics;
class PawnSkinClothesSet;

/// A character model that a pawn can wear: it acts out the pawn's speed and action, and holds its stack.
class PawnSkin : public engine::Component {
public:
    static void Describe(engine::Type<PawnSkin>& type);
    void Setup(PawnGraphics& graphics);

    /// Where consumed items fly to.
    engine::Ref<engine::SceneObject> CenterPoint() const { return centerPoint; }
    engine::Ref<PawnAudio> Audio() const { return pawnAudio; }

    void SetAction(PawnAction type, int animationId);
    void UpdateSpeed(float speed);
    /// With `force` the character skips the climb in or out.
    void TriggerCarEnter(bool force);
    void TriggerCarExit(bool force);
    void TriggerDeath();

    void ToggleCollider(bool toggle);
    void ToggleClothesCap(bool toggle);
    void SetNewClothes();
    void ToggleWalkTrail(bool toggle);
    void ToggleCookingEffect(bool toggle);

    /// For a clip that ends the action it shows.
    void AEventActionEnd();

    /// Called by the clips' events. Whoever waits for one sets it.
    engine::Callback<> onOpenCarDoor;
    engine::Callback<> onCloseCarDoor;
    engine::Callback<> onCarGetOut;
    engine::Callback<> onCarGetIn;
    engine::Callback<> onHotdogConsumed;

private:
    void OnLateFrame() override;
    void ForwardClipEvents();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::SceneObject> centerPoint;
    engine::Ref<PawnAudio> pawnAudio;
    // The rest are optional.
    engine::Ref<AnimatorEventHandler> animatorEventHandler;
    engine::Ref<engine::SceneObject> carryBone;
    engine::Ref<engine::SceneObject> broomObject;
    engine::Ref<engine::SceneObject> sprayCanObject;
    engine::Ref<engine::SceneObject> repairWrenchObject;
    engine::Ref<PawnSkinClothesSet> clothesSet;
    engine::Ref<engine::ParticleSystem> walkTrail;

    engine::Ref<PawnGraphics> pawnGraphics;
    engine::Ref<engine::Animator> resourceHolderAnimator;  ///< Takes the stack to the mouth while the pawn eats.
};
