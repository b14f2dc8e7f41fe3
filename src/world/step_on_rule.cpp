#include "world/step_on_rule.h"

#include "engine/physics/collider.h"
#include "pawns/pawn_body.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

bool StepOnRule::PlayerStandsOn(const engine::Collider& pad) {
    // By where the player is, not by contact: while the pad is hidden or the player's actions are off, no contact is
    // reported, and the first one after that must not count as stepping on.
    const engine::Ref<Player> player = PlayerManager::Current();
    return player && pad.WorldVolume().Overlaps(PawnBody::At(player->Object().Position()));
}

void StepOnRule::Arm(const engine::Collider& pad) {
    const bool on = PlayerStandsOn(pad);
    held = on && !steppedOn;
    steppedOn = on && steppedOn;
}

void StepOnRule::Offer(const engine::Collider& pad) {
    held = PlayerStandsOn(pad);
    steppedOn = false;
}

void StepOnRule::Enter() {
    steppedOn = !held;
}

void StepOnRule::Exit(const engine::Collider& pad) {
    if (PlayerStandsOn(pad)) return;
    held = false;
    steppedOn = false;
}
