/*
 * Turns a pawn's actions and animation events into sound. Steps and action sounds come from the
 * set that GetSounds stores, and stay silent until it has; pick-ups go straight to the sound
 * system and need no set.
 */
#include "pawns/pawn_audio.h"

#include "core/sound/pawn_sound_data.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"

void PawnAudio::Describe(engine::Type<PawnAudio>& type) {
    type.Base<PawnComponent>()
        .Field("type", &PawnAudio::type)
        .Action("FootStepWalk", &PawnAudio::FootStepWalk)
        .Action("FootStepRun", &PawnAudio::FootStepRun);
}

void PawnAudio::GetSounds() {
    sounds = SoundSystem::Instance()->SetPawnSound(type);
}

void PawnAudio::ActionSound(PawnAction action, engine::Vec3 position) {
    if (sounds) sounds->Action(action, position);
    // Each player action passes a plain true or false, so the next action other than AimingPaint
    // ends the loop.
    if (IsPlayer()) SoundSystem::Instance()->SprayPaintLoopToggle(action == PawnAction::AimingPaint);
}

void PawnAudio::ItemPickUp() {
    SoundSystem::Instance()->ItemPickUp(Object().Position());
}

void PawnAudio::ItemPickUp(ResourceType resource) {
    SoundSystem::Instance()->ResourcePickup(resource);
}

void PawnAudio::FootStepWalk() {
    if (IsPlayer() && sounds) sounds->Walk();
}

void PawnAudio::FootStepRun() {
    if (IsPlayer() && sounds) sounds->Run();
}
