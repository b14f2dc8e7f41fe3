/*
 * Reacts to the player inside trigger zones, by switching cameras or by running an action. Both
 * kinds of zone find the player through the collider's rigid body and ignore whatever else touches
 * them. ActionTrigger remembers the player whose action it started, so that staying inside doesn't
 * start it again.
 */
#include "ui/camera/player_triggers.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"

namespace {

engine::Ref<Player> PlayerOf(const engine::Collider& collider) {
    const engine::Ref<engine::RigidBody> body = collider.AttachedBody();
    return body ? body->GetComponent<Player>() : nullptr;
}

engine::Ref<Player> EmptyHandedPlayerOf(const engine::Collider& collider) {
    const engine::Ref<Player> player = PlayerOf(collider);
    return player && player->Inventory()->IsEmpty() ? player : nullptr;
}

}  // namespace

void CameraSwitchTrigger::Describe(engine::Type<CameraSwitchTrigger>& type) {
    type.Field("cameraType", &CameraSwitchTrigger::cameraType);
}

void CameraSwitchTrigger::OnStart() {
    CameraManager::I()->AssignTransformToCamera(cameraType, PlayerManager::I()->PlayerInstance()->Object());
}

// Asks again on each stay call, so a switch that was ignored while the camera was locked happens
// once the lock is gone.
void CameraSwitchTrigger::OnTriggerStay(engine::Collider& other) {
    if (PlayerOf(other)) CameraManager::I()->ActivateCamera(cameraType);
}

void CameraSwitchTrigger::OnTriggerExit(engine::Collider& other) {
    if (PlayerOf(other)) CameraManager::I()->ActivateCamera(CameraType::PlayerOnFoot);
}

void ActionTrigger::Describe(engine::Type<ActionTrigger>& type) {
    type.Field("executeOnType", &ActionTrigger::executeOnType)
        .Field("action", &ActionTrigger::action)
        .Action("Toggle", &ActionTrigger::Toggle);
}

void ActionTrigger::OnCreate() {
    if (executeOnType == ExecuteOnType::OnCreation) active = true;
}

void ActionTrigger::OnStart() {
    if (executeOnType == ExecuteOnType::BeforeFirstFrame) active = true;
}

void ActionTrigger::Toggle(bool toggle) {
    active = toggle;
    // The exchange forgets the player before the action ends, so after a later Toggle(true)
    // OnTriggerStay can start the action anew for a player still inside.
    if (!active && player) std::exchange(player, {})->Actions()->FinishCurrentAction();
}

void ActionTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Player> entered = EmptyHandedPlayerOf(other);
    if (!active || !entered) return;
    player = entered;
    player->Actions()->ExecuteAction(action);
}

void ActionTrigger::OnTriggerStay(engine::Collider& other) {
    // Catches a player who came in with full hands or while the zone was off: the action starts
    // once the hands are empty and the zone is on.
    if (!player) OnTriggerEnter(other);
}

void ActionTrigger::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<Player> left = EmptyHandedPlayerOf(other);
    if (!left) return;
    left->Actions()->FinishCurrentAction();
    player = {};
}
