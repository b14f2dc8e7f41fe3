/*
 * Applies and takes back the player's two timed boosts, one through physics and graphics, the
 * other through an income flag. Each reads its length from the remote configuration when it is
 * created, and neither counts that time down itself.
 */
#include "pawns/boosts/player_buffs.h"

#include "engine/data/type.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/quorlent.h"

namespace Buffs {
namespace {

Player& ThePlayer() {
    // Looked up at each call rather than kept, so a boost acts on whichever player exists at that
    // moment. There must be one, since the result is dereferenced.
    return *PlayerManager::I()->PlayerInstance();
}

}  // namespace

void Buff::Describe(engine::Type<Buff>& type) {
    type.State("time", &Buff::time);
}

void PlayerSpeedBuff::OnCreate() {
    time = Quorlent::RemoteConfig().playerIncreaseSpeedTimeSeconds;
}

void PlayerSpeedBuff::Activate() {
    ThePlayer().Graphics()->PlaySpeedBoostPowerUp();
    ThePlayer().Graphics()->ToggleSpeedBoostTrail(true);
    ThePlayer().Physics()->IncreaseSpeed();
}

void PlayerSpeedBuff::Deactivate() {
    ThePlayer().Physics()->SetSpeedToNormal();
    ThePlayer().Graphics()->ToggleSpeedBoostTrail(false);
}

void PlayerIncomeBuff::OnCreate() {
    time = Quorlent::RemoteConfig().playerIncreaseIncomeTimeSeconds;
}

void PlayerIncomeBuff::Activate() {
    ThePlayer().SetIncreasedIncome(true);
}

void PlayerIncomeBuff::Deactivate() {
    ThePlayer().SetIncreasedIncome(false);
}

}  // namespace Buffs
