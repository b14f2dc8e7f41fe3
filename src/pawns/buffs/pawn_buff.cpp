/*
 * Takes a buff from inactive to active to completed, each step at most once. After each step the
 * pawn is handed its whole list of buffs of that kind, instead of having one effect added or taken
 * away.
 */
#include "pawns/buffs/pawn_buff.h"

#include "pawns/buffs/pawn_buffs.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics.h"

// The timer reads the member through `this->`, since the parameter of the same name has already
// been moved from.
PawnBuff::PawnBuff(Pawn& pawn, engine::Asset<PawnBuffSettings> settings, engine::Callback<> completedCallback)
    : pawn(pawn),
      settings(std::move(settings)),
      completedCallback(std::move(completedCallback)),
      timer(this->settings->duration.value_or(0)) {}

void PawnBuff::Activate() {
    if (!std::exchange(active, true)) Refresh(*pawn);
}

void PawnBuff::Complete() {
    // The flag is raised before the callback runs, so a call to `Complete` from inside it returns
    // at once.
    if (!active || std::exchange(completed, true)) return;
    completedCallback();
    Refresh(*pawn);
}

void PawnBuff::Update() {
    if (!active || completed || !settings->duration) return;
    timer -= engine::Time::Delta();
    if (timer <= 0) Complete();
}

void PawnSpeedBuff::Refresh(Pawn& target) const {
    target.Physics()->RefreshSpeedBuffs(target.Buffs()->GetBuffs<PawnSpeedBuff>());
}

void PawnInventoryBuff::Refresh(Pawn& target) const {
    target.Inventory()->RefreshInventoryBuffs(target.Buffs()->GetBuffs<PawnInventoryBuff>());
}
