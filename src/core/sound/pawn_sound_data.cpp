/*
 * Picks and plays the sounds of a pawn, where an unset sound or an action without one is silent.
 * Action plays at the pawn's position, while Walk and Run have no position and are heard
 * everywhere.
 */
#include "core/sound/pawn_sound_data.h"

#include "engine/data/type.h"

void PawnSoundData::Describe(engine::Type<PawnSoundData>& type) {
    type.Field("walk", &PawnSoundData::walk)
        .Field("run", &PawnSoundData::run)
        .Field("sprayPaintAction", &PawnSoundData::sprayPaintAction)
        .Field("cleaningAction", &PawnSoundData::cleaningAction)
        .Field("wrenchAction", &PawnSoundData::wrenchAction);
}

engine::Asset<SoundData> PawnSoundData::ActionSelect(PawnAction action) const {
    switch (action) {
        case PawnAction::AimingPaint: return sprayPaintAction;
        case PawnAction::Cleaning: return cleaningAction;
        case PawnAction::RepairingWrench: return wrenchAction;
        // Idle, Carrying and the other actions not listed give an empty asset, which Action tests
        // before it plays. A new action stays silent until it has a case here.
        default: return {};
    }
}

void PawnSoundData::Action(PawnAction action, engine::Vec3 position) const {
    if (const auto sound = ActionSelect(action)) sound->PlayAt(position);
}

void PawnSoundData::Walk() const {
    if (walk) walk->Play();
}

void PawnSoundData::Run() const {
    if (run) run->Play();
}
