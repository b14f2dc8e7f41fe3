/*
 * Seats pawns in a vehicle and takes them out again. `OnSetup` must run before a pawn is seated,
 * because it links each seat to its interior, which gives the pawn's scale. A seated pawn hangs
 * from the seat's holder, with its skin's collider off and its body kinematic; leaving reverses
 * all three.
 */
#include "cars/vehicles/vehicle_interior.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/physics/rigid_body.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/pawn.h"
#include "pawns/pawn_physics.h"

namespace {

using Seat = engine::Ref<VehicleInteriorSeat>;

Seat FirstSeat(const std::vector<Seat>& seats, auto fits) {
    const auto found = std::ranges::find_if(seats, fits);
    return found == seats.end() ? Seat() : *found;
}

}  // namespace

void VehicleInteriorSeat::Describe(engine::Type<VehicleInteriorSeat>& description) {
    description.Field("type", &VehicleInteriorSeat::type)
        .Field("pawnHolder", &VehicleInteriorSeat::pawnHolder)
        .Field("pawnEnterPoint", &VehicleInteriorSeat::pawnEnterPoint)
        .State("OccupiedPawn", &VehicleInteriorSeat::occupiedPawn);
}

void VehicleInteriorSeat::Occupy(Pawn& pawn) {
    KickOccupiedPawn();
    occupiedPawn = pawn;

    PawnSkin& skin = *pawn.Graphics()->CurrentSkin();
    skin.ToggleCollider(false);
    skin.TriggerCarEnter(true);
    pawn.Physics()->Body()->SetKinematic(true);
    pawn.Object().SetParent(pawnHolder);
    // The parent must be set first, so that zero means the holder's own place. The scale is one
    // unless the interior overrides it.
    pawn.Object().SetLocalPose(engine::Zero, engine::NoRotation, interior->GetInteriorPawnScale());
}

void VehicleInteriorSeat::KickOccupiedPawn() {
    // The seat is emptied before the pawn is moved, so it already counts as free during the calls
    // below.
    const engine::Ref<Pawn> pawn = std::exchange(occupiedPawn, {});
    if (!pawn) return;

    pawn->Object().SetParent({});
    PawnSkin& skin = *pawn->Graphics()->CurrentSkin();
    skin.ToggleCollider(true);
    skin.TriggerCarExit(true);
    pawn->Physics()->Body()->SetKinematic(false);
    // Without a parent, the local pose is the pose in the world. The scale of one drops the
    // interior's.
    pawn->Object().SetLocalPose(pawnEnterPoint->Position(), pawnEnterPoint->Rotation(), engine::One);
}

void VehicleInterior::Describe(engine::Type<VehicleInterior>& type) {
    type.Field("overridePawnScale", &VehicleInterior::overridePawnScale).Field("seats", &VehicleInterior::seats);
}

Seat VehicleInterior::GetDriverSeat() const {
    return FirstSeat(seats, [](const Seat& seat) { return seat->Type() == VehicleInteriorSeatType::Driver; });
}

Seat VehicleInterior::GetFreePassengerSeat() const {
    return FirstSeat(seats, [](const Seat& seat) {
        return seat->Type() == VehicleInteriorSeatType::Passenger && seat->IsSeatFree();
    });
}

Seat VehicleInterior::GetSeatByOccupiedPawn(const Pawn& pawn) const {
    // An empty seat yields null, which never equals a pawn's address.
    return FirstSeat(seats, [&](const Seat& seat) { return seat->OccupiedPawn().Get() == &pawn; });
}

void VehicleInterior::OnSetup() {
    for (const Seat& seat : seats) seat->interior = this;
}
