#pragma once
#include "core/sound/pawn_action.h"
#include "core/sound/sound_types.h"
#include "pawns/pawn_component.h"

struct PawnSoundData;

/// The part of a pawn's skin that plays its footsteps, action sounds and pick-up sounds.
class PawnAudio : public PawnComponent {
public:
    static void Describe(engine::Type<PawnAudio>& type);

    PawnSoundType Type() const { return type; }

    /// Fetches the sound set of its type. The skin calls it when it is set up.
    void GetSounds();

    /// For the player it also runs the spray loop for as long as the action is painting.
    void ActionSound(PawnAction action, engine::Vec3 position);
    /// An item goes onto the stack.
    void ItemPickUp();
    /// An item goes into the wallet.
    void ItemPickUp(ResourceType resource);

    /// For animation events. Only the player's steps are heard.
    void FootStepWalk();
    void FootStepRun();

private:
    bool IsPlayer() const { return type == PawnSoundType::Player; }

    PawnSoundType type = PawnSoundType::Worker;
    engine::Asset<PawnSoundData> sounds;
};
