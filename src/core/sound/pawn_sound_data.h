#pragma once
#include "core/sound/pawn_action.h"
#include "core/sound/sound_data.h"

/// The sounds of one kind of pawn.
struct PawnSoundData {
    static void Describe(engine::Type<PawnSoundData>& type);

    /// Empty for an action that makes no sound.
    engine::Asset<SoundData> ActionSelect(PawnAction action) const;
    void Action(PawnAction action, engine::Vec3 position) const;
    void Walk() const;
    void Run() const;

    engine::Asset<SoundData> walk;
    engine::Asset<SoundData> run;
    engine::Asset<SoundData> sprayPaintAction;
    engine::Asset<SoundData> cleaningAction;
    engine::Asset<SoundData> wrenchAction;
};
