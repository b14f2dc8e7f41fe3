/*
 * Decides whether a resource item may be taken and hands it to the pawn that wants it. Pickup
 * checks the locks and the holder, stops the item's routines and lets GiveTo choose between stack
 * and wallet. The holder is told only once the pawn has accepted.
 */
#include "world/items/resource_pickup.h"

#include "engine/data/type.h"
#include "engine/render/trail_renderer.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "state/save/game_data_manager.h"
#include "world/holders/resource_holder.h"

void ResourcePickup::Describe(engine::Type<ResourcePickup>& type) {
    type.Base<::Pickup>()
        .Field("data", &ResourcePickup::data)
        .Field("onPicked", &ResourcePickup::onPicked)
        .Field("overrideValue", &ResourcePickup::overrideValue)
        .Field("trail", &ResourcePickup::trail)
        .Field("ready", &ResourcePickup::ready)
        .State("ResourceValue", &ResourcePickup::ResourceValue)
        .State("Locked", &ResourcePickup::Locked)
        .State("assignedHolder", &ResourcePickup::assignedHolder);
}

void ResourcePickup::OnCreate() {
    resourceValue = overrideValue.value_or(resourceValue);
}

bool ResourcePickup::Locked() const {
    // The two locks are independent. A cooldown of 2 seconds set at time 10 holds until just
    // before 12.
    return locked || engine::Time::Now() < lockedUntil;
}

void ResourcePickup::SetLocked(bool value) {
    locked = value;
    // Without this, SetLocked(false) would leave an item locked until its cooldown ran out.
    EndLockCooldown();
}

void ResourcePickup::LockCooldown(float duration) {
    locked = false;
    lockedUntil = engine::Time::Now() + duration;
}

bool ResourcePickup::Loose() const {
    return !assignedHolder && !Object().Parent() && CanBeFound();
}

bool ResourcePickup::Pickup(Pawn& pawn, bool forceDisableCooldown) {
    if (Locked() || (assignedHolder && !assignedHolder->CanTake())) return false;

    GameDataManager::I()->Profile().UnlockResource(Type());
    // Stopped before the handover, so that an old motion cannot drag the item away from its new
    // place.
    StopAllRoutines();
    if (!GiveTo(pawn, forceDisableCooldown)) return false;
    if (assignedHolder) assignedHolder->Take(this);
    return true;
}

bool ResourcePickup::GiveTo(Pawn& pawn, bool forceDisableCooldown) {
    if (data->PickupType() == ResourcePickupType::Stack) return pawn.Inventory()->AddItem(*this, forceDisableCooldown);
    // A pawn other than the player gets false for a consumable, and the item stays.
    if (pawn.IsPlayer()) pawn.Inventory()->ConsumeItem(*this);
    return pawn.IsPlayer();
}

void ResourcePickup::ToggleTrail(bool toggle) {
    if (trail) trail->SetEnabled(toggle);
}
