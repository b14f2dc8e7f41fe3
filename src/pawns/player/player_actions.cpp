/*
 * Finds what the player can use in each physics step and drives it. Three scans cover a column
 * ahead, the body's own place and a wider sphere, and each feeds its own kind of interaction. What
 * the step has not driven is then exited, so an interaction lasts as long as the steps keep
 * reaching it.
 */
#include "pawns/player/player_actions.h"

#include "cars/jobs/car_sequence_interactable.h"
#include "cars/races/race_start.h"
#include "cars/vehicles/vehicle.h"
#include "engine/data/type.h"
#include "pawns/pawn_body.h"
#include "ui/screens/game_ui.h"
#include "world/construction/interactable_marker.h"
#include "world/construction/payment_spot.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/kiosk/craft_points.h"
#include "world/production/crafting_station.h"
#include "world/production/resource_refinery.h"
#include "world/props/transparency_interactable.h"
#include "world/rewards/construction_for_rewarded_ad.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/timed/generic_time_interactable.h"
#include "world/timed/time_interactable.h"
#include "world/trash/resource_trash_bin.h"
#include "world/travel/next_level_interact.h"
#include "world/zones/zone_upgrade.h"

namespace {

/// How high the player reaches: to the top of any pile.
constexpr float ReachHeight = 30;

}  // namespace

void PlayerActions::Describe(engine::Type<PlayerActions>& type) {
    type.Base<PawnActions>()
        .Field("interactionRadius", &PlayerActions::interactionRadius)
        .Field("consumableInteractionRadius", &PlayerActions::consumableInteractionRadius)
        .Field("interactableLayer", &PlayerActions::interactableLayer);
}

void PlayerActions::OnPhysicsStep() {
    const GameUI& ui = *GameUI::I();
    // Another open screen ends the step here, before the exits too, so it neither drives nor exits
    // anything. Having no current screen does not block play.
    if (ui.CurrentGameScreen() && !ui.IsCurrent(GameScreenType::Gameplay)) return;

    const engine::Vec3 position = Object().Position();
    // The column's axis stands one radius ahead. With a radius of 2 it covers, at its widest, from
    // the player's own position to 4 units in front.
    const engine::Vec3 foot = position + Object().Forward() * interactionRadius;
    const auto column = engine::Volume::Capsule(foot, foot + engine::Up * ReachHeight, interactionRadius);
    const std::span<const Reached> inFront = ahead.Scan(column, interactableLayer);
    const std::span<const Reached> below = underfoot.Scan(PawnBody::At(position), interactableLayer);
    // All three results are read after the last scan, which is why each scan has a Reach of its
    // own.
    const std::span<const Reached> nearby =
        around.Scan(engine::Volume::Sphere(position, consumableInteractionRadius), interactableLayer);

    for (const Reached& reached : nearby) DrivePickup(reached, ResourcePickupType::Consumable);
    for (const Reached& reached : inFront) DriveAhead(reached);
    for (const Reached& reached : below) DriveUnderfoot(reached);
    // A design pad is a timed spot too, but it answers underfoot.
    DriveFirst<RaceStartInteract, ResourceTrashBin, TimeInteractable, GenericTimeInteractable>(
        inFront, [](const Reached& reached) { return !reached.Find<ZoneUpgradeInteractable>(); });
    // Follows all the drives, since what was left undriven is known only then.
    ExitUndriven();
}

void PlayerActions::DriveAhead(const Reached& reached) {
    // Stacks are taken from the column ahead, while consumables come from the wider sphere.
    DrivePickup(reached, ResourcePickupType::Stack);
    DriveEach<ResourceStorageInteractable, TransparencyInteractable, NextLevelInteract>(reached);
    DriveEach<CarSequenceInteractable>(reached);
    DriveEach<ResourceCraftingStation, ResourceRefinery, ResourceRewardedPickup>(reached);
    DriveEach<Vehicle, KioskResourceCraftInteractable>(reached);
}

// The three checks are independent, so one hit may drive more than one owner. The pad is driven by
// any collider that leads to it, while the other two need their marker's own collider.
void PlayerActions::DriveUnderfoot(const Reached& reached) {
    // Any part of the body on a square is on it, as the player sees itself standing there.
    if (auto* const pad = reached.Find<ZoneUpgradeInteractable>()) Drive(*pad);
    // What a construction has built hangs below it too, and standing by that must not pay for anything.
    const auto ownsMarker = [&](const auto* owner) {
        // A hit on a finished building may lead to its payment spot, but its collider is not the
        // marker's, so nothing is paid. A missing owner or marker gives false, which also guards
        // the dereferences below.
        return owner && owner->Interactable() && owner->Interactable()->Collider() == reached.collider;
    };
    if (PaymentSpot* const spot = reached.Find<PaymentSpot>(); ownsMarker(spot)) Drive(*spot);
    if (auto* const advert = reached.Find<ConstructionForRewardedAd>(); ownsMarker(advert)) Drive(*advert);
}
