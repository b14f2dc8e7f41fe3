/*
 * Turns a pawn's action, speed and car moves into animator parameters, props, sounds and effects,
 * and turns clip events back into calls. PawnGraphics calls Setup right after creating the skin;
 * SetAction and UpdateSpeed depend on it, because they reach the pawn through pawnGraphics. In the
 * other direction, ActionEnd finishes the pawn's current action, while the car and hotdog events
 * run whatever callback the skin holds at that moment. Between meals, each late frame lays the
 * carried stack on the carry bone.
 */
#include "pawns/graphics/pawn_skin.h"

#include "core/animation/animator_event_handler.h"
#include "core/helpers/animation_hashes.h"
#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin_clothes_set.h"
#include "pawns/pawn.h"
#include "pawns/pawn_audio.h"
#include "pawns/pawn_physics.h"

void PawnSkin::Describe(engine::Type<PawnSkin>& type) {
    type.Field("animator", &PawnSkin::animator)
        .Field("animatorEventHandler", &PawnSkin::animatorEventHandler)
        .Field("collider", &PawnSkin::collider)
        .Field("centerPoint", &PawnSkin::centerPoint)
        .Field("pawnAudio", &PawnSkin::pawnAudio)
        .Field("carryBone", &PawnSkin::carryBone)
        .Field("broomObject", &PawnSkin::broomObject)
        .Field("sprayCanObject", &PawnSkin::sprayCanObject)
        .Field("repairWrenchObject", &PawnSkin::repairWrenchObject)
        .Field("clothesSet", &PawnSkin::clothesSet)
        .Field("walkTrail", &PawnSkin::walkTrail)
        .Action("AEventActionEnd", &PawnSkin::AEventActionEnd);
}

void PawnSkin::Setup(PawnGraphics& graphics) {
    pawnAudio->GetSounds();
    pawnGraphics = graphics;
    resourceHolderAnimator = graphics.ResourceHolder()->GetComponent<engine::Animator>();
    // Skins are shared between kinds of pawn, but what a pawn bumps into goes by its kind.
    collider->Object().SetLayer(graphics.Object().GetLayer());
    if (animatorEventHandler) ForwardClipEvents();
}

void PawnSkin::SetAction(PawnAction type, int animationId) {
    pawnAudio->ActionSound(type, Object().Position());
    // Each prop shows for one action and is hidden by any other, so an interrupted action leaves
    // no tool in the hand.
    if (broomObject) broomObject->SetActive(type == PawnAction::Cleaning);
    if (sprayCanObject) sprayCanObject->SetActive(type == PawnAction::AimingPaint);
    if (repairWrenchObject) repairWrenchObject->SetActive(type == PawnAction::RepairingWrench);
    ToggleCookingEffect(type == PawnAction::Cooking);
    // Sounds and props go by the action, the animator by this separate id, so one action can have
    // several animations.
    animator->SetInteger(AnimationHashes::ACTION_TYPE, animationId);

    if (!resourceHolderAnimator) return;
    // Switching it off first makes each meal start from the beginning.
    resourceHolderAnimator->SetEnabled(false);
    // OnLateFrame reads this flag as the sign of a meal; any other action clears it and gives the
    // stack back to the carry bone.
    resourceHolderAnimator->SetEnabled(type == PawnAction::EatingHotdog);
}

void PawnSkin::UpdateSpeed(float speed) {
    animator->SetFloat(AnimationHashes::SPEED_Z, speed);
    animator->SetFloat(AnimationHashes::ANIM_SPEED, pawnGraphics->GetPawn()->Physics()->SpeedCoefficient());
}

void PawnSkin::TriggerCarEnter(bool force) {
    if (force) animator->SetTrigger(AnimationHashes::DRIVING);
    // Set with or without force, and holds until TriggerCarExit clears it; force only adds the
    // trigger.
    animator->SetBool(AnimationHashes::IN_CAR, true);
}

void PawnSkin::TriggerCarExit(bool force) {
    if (force) animator->SetTrigger(AnimationHashes::GROUNDED);
    animator->SetBool(AnimationHashes::IN_CAR, false);
}

void PawnSkin::TriggerDeath() {
    animator->SetTrigger(AnimationHashes::DEATH);
}

void PawnSkin::ToggleCollider(bool toggle) {
    collider->SetEnabled(toggle);
}

void PawnSkin::ToggleClothesCap(bool toggle) {
    if (clothesSet) clothesSet->ToggleCap(toggle);
}

void PawnSkin::SetNewClothes() {
    if (clothesSet) clothesSet->GenerateRandomClothes();
}

void PawnSkin::ToggleWalkTrail(bool toggle) {
    if (walkTrail) toggle ? walkTrail->Play() : walkTrail->Stop();
}

void PawnSkin::ToggleCookingEffect(bool toggle) {
    pawnGraphics->ToggleCookingEffect(toggle);
}

void PawnSkin::AEventActionEnd() {
    pawnGraphics->GetPawn()->Actions()->FinishCurrentAction();
}

void PawnSkin::OnLateFrame() {
    const bool eating = resourceHolderAnimator && resourceHolderAnimator->IsEnabled();
    // During a meal the holder's own animator moves it, and placing it on the bone would overwrite
    // that motion.
    if (!pawnGraphics || !carryBone || eating) return;
    engine::SceneObject& holder = *pawnGraphics->ResourceHolder();
    // Copies the bone's pose instead of parenting the holder to it, so destroying a skin does not
    // take the stack along.
    holder.SetPose(carryBone->Position(), carryBone->Rotation());
    // Clears any scale that the meal animation may have left behind.
    holder.SetLocalScale(engine::One);
}

void PawnSkin::ForwardClipEvents() {
    // Drops earlier registrations, so setting up again does not make an event fire twice.
    animatorEventHandler->ResetEvents();
    const auto forward = [this](const std::string& name, const engine::Callback<>& callback) {
        // Keeps a reference to the member, not a copy, so a callback assigned after Setup, such as
        // the one from ClientEat, is the one that runs. A copy would stay as it was at Setup.
        animatorEventHandler->AddCustomEvent(name, {this, [&callback] { callback(); }});
    };
    forward("CarDoorOpen", onOpenCarDoor);
    forward("CarDoorClose", onCloseCarDoor);
    forward("CarGetOut", onCarGetOut);
    forward("CarGetIn", onCarGetIn);
    forward("HotdogConsumed", onHotdogConsumed);
    animatorEventHandler->AddCustomEvent("ActionEnd", {this, &PawnSkin::AEventActionEnd});
    animatorEventHandler->AddCustomEvent("FootStepWalk", {pawnAudio.Get(), &PawnAudio::FootStepWalk});
    animatorEventHandler->AddCustomEvent("FootStepRun", {pawnAudio.Get(), &PawnAudio::FootStepRun});
}
