/*
 * Dresses a pawn and passes effect calls on to its skin, particle systems and chat bubble. Setup
 * puts on the starting skin, so it must come before the calls that use currentSkin. AssignSkin can
 * replace that skin later, and OnFrame feeds the current one the pawn's speed. The skin calls back
 * in turn, for the resource holder, the pawn and the cooking effect.
 */
#include "pawns/graphics/pawn_graphics.h"

#include "engine/data/type.h"
#include "engine/render/particle_system.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/graphics/pawn_chat_bubble.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics.h"
#include "state/config/environment_data.h"
#include "state/level/level_data.h"
#include "state/level/level_manager.h"

void PawnGraphics::Describe(engine::Type<PawnGraphics>& type) {
    type.Field("skinHolder", &PawnGraphics::skinHolder)
        .Field("resourceHolder", &PawnGraphics::resourceHolder)
        .Field("forceSkinOnStart", &PawnGraphics::forceSkinOnStart)
        .Field("speedBoostPowerUp", &PawnGraphics::speedBoostPowerUp)
        .Field("speedBoostTrail", &PawnGraphics::speedBoostTrail)
        .Field("upgradeParticle", &PawnGraphics::upgradeParticle)
        .Field("cookingEffect", &PawnGraphics::cookingEffect)
        .Action("ToggleWalkTrail", &PawnGraphics::ToggleWalkTrail)
        .Action("ToggleSkin", &PawnGraphics::ToggleSkin);
}

void PawnGraphics::Setup() {
    PawnComponent::Setup();
    AssignSkin(*StartSkin());
    chatBubble = Object().GetComponentInChildren<PawnChatBubble>();
}

engine::Ref<PawnSkin> PawnGraphics::AssignSkin(const PawnSkin& skin) {
    if (currentSkin) {
        // It lingers to the end of the frame, but must not hold the stack or be bumped into meanwhile.
        currentSkin->Object().SetActive(false);
        engine::Destroy(currentSkin->Object());
    }
    currentSkin = engine::Instantiate(skin, {.parent = skinHolder});
    // Must precede SetAction, which reaches the cooking effect through the graphics handed over
    // here.
    currentSkin->Setup(*this);
    const PawnActions& actions = *GetPawn()->Actions();
    currentSkin->SetAction(actions.CurrentAction(), actions.CurrentActionAnimationId());
    return currentSkin;
}

void PawnGraphics::PlaySpeedBoostPowerUp() {
    speedBoostPowerUp->Object().SetActive(true);
    speedBoostPowerUp->Play();
}

void PawnGraphics::PlayUpgradeParticle() {
    upgradeParticle->Play();
}

void PawnGraphics::ToggleSpeedBoostTrail(bool toggle) {
    speedBoostTrail->SetActive(toggle);
}

void PawnGraphics::ToggleWalkTrail(bool toggle) {
    // Reaches only the skin worn now; one assigned later is not told.
    currentSkin->ToggleWalkTrail(toggle);
}

void PawnGraphics::ToggleSkin(bool toggle) {
    // Switches the holder, not the skin, so a skin assigned while hidden stays hidden too.
    skinHolder->SetActive(toggle);
}

void PawnGraphics::ToggleCookingEffect(bool toggle) {
    if (cookingEffect) toggle ? cookingEffect->Play() : cookingEffect->Stop();
}

void PawnGraphics::ToggleChatBubble(bool toggle) {
    // A pawn with no bubble among its children ignores the call.
    if (chatBubble) chatBubble->ToggleChatBubble(toggle);
}

void PawnGraphics::OnFrame() {
    currentSkin->UpdateSpeed(GetPawn()->Physics()->GetCurrentSpeed());
}

engine::Ref<PawnSkin> PawnGraphics::StartSkin() const {
    // Returned before the level manager is touched, so a pawn with a forced skin needs no level
    // data here.
    if (forceSkinOnStart) return forceSkinOnStart;
    const LevelEnvironmentData& environment = *Levels::LevelManager::I()->CurrentLevelData()->environment;
    if (GetPawn()->Type() == PawnType::Cook) return environment.defaultCookSkin;
    // With no client skins listed, a client wears the worker skin, and no random pick is made from
    // an empty list. Every other kind except the cook gets the worker skin as well.
    const bool dressedAsClient = GetPawn()->Type() == PawnType::Client && !environment.defaultClientSkins.empty();
    return dressedAsClient ? environment.GetRandomClientSkin() : environment.defaultWorkerSkin;
}
