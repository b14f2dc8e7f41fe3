/*
 * Lets pawns board and leave a vehicle, and keeps the seat, the pawn and the list of pawns inside
 * in agreement. A player who stands by while the driver's seat is free is remembered and shown a
 * prompt, whose button leads through TryEnterPlayer and TryPawnEnter to PawnEnter. The parts on
 * the vehicle's object learn at creation which vehicle they belong to.
 */
#include "cars/vehicles/vehicle.h"

#include <algorithm>

#include "cars/vehicles/vehicle_interior.h"
#include "cars/vehicles/vehicle_physics.h"
#include "engine/data/type.h"
#include "engine/widgets/canvas.h"
#include "pawns/player/player.h"
#include "ui/camera/camera_manager.h"

void Vehicle::Describe(engine::Type<Vehicle>& type) {
    DescribeEvents(type);
    type.Field("engineData", &Vehicle::engineData)
        .Field("physics", &Vehicle::physics)
        .Field("input", &Vehicle::input)
        .Field("interior", &Vehicle::interior)
        .Field("playerEnterUiBillboard", &Vehicle::playerEnterUiBillboard)
        .Field("playerEnterUiCanvas", &Vehicle::playerEnterUiCanvas)
        .State("pawnsInVehicle", &Vehicle::pawnsInVehicle)
        .Action("TryEnterPlayer", &Vehicle::TryEnterPlayer);
}

void Vehicle::Initialise() {
    for (const engine::Ref<VehicleComponent>& part : Object().GetComponents<VehicleComponent>()) part->Setup();
    playerEnterUiCanvas->SetWorldCamera(CameraManager::I()->Camera());
}

void Vehicle::OnInteractionStay(Pawn& pawn) {
    const auto seat = interior->GetDriverSeat();
    // The remembered player works as a latch: while one is set, further calls change nothing, and
    // the prompt stays with whoever came first.
    if (locked || nearbyInteractPlayer || !seat || !seat->IsSeatFree()) return;

    nearbyInteractPlayer = pawn.As<Player>();
    if (nearbyInteractPlayer) playerEnterUiBillboard->SetActive(true);
}

void Vehicle::OnInteractionExit(Pawn& pawn) {
    if (!pawn.IsPlayer()) return;
    nearbyInteractPlayer = nullptr;
    playerEnterUiBillboard->SetActive(false);
}

void Vehicle::TryEnterPlayer() {
    // Emptied before boarding, so a second press of the button finds nobody to seat.
    if (const auto player = std::exchange(nearbyInteractPlayer, {})) {
        TryPawnEnter(*player, VehicleInteriorSeatType::Driver);
    }
}

void Vehicle::TryPawnEnter(Pawn& pawn, VehicleInteriorSeatType targetSeatType) {
    const bool drives = targetSeatType == VehicleInteriorSeatType::Driver;
    if (const auto seat = drives ? interior->GetDriverSeat() : interior->GetFreePassengerSeat()) PawnEnter(pawn, *seat);
}

void Vehicle::PawnEnter(Pawn& pawn, VehicleInteriorSeat& seat) {
    if (locked) return;

    // Both leave properly, or they would go on steering a vehicle that they are no longer in.
    if (pawn.OccupiedVehicle()) pawn.ExitVehicle();
    if (const auto occupant = seat.OccupiedPawn()) occupant->ExitVehicle();

    seat.Occupy(pawn);
    pawn.EnterVehicle(this);
    pawnsInVehicle.emplace_back(pawn);
    playerEnterUiBillboard->SetActive(false);
}

void Vehicle::PawnExit(Pawn& pawn) {
    // Also the test for being inside: a pawn that is not in the list, or a repeated call for one
    // that has left, ends here without touching a seat.
    if (std::erase(pawnsInVehicle, engine::Ref<Pawn>(pawn)) == 0) return;
    if (const auto seat = interior->GetSeatByOccupiedPawn(pawn)) seat->KickOccupiedPawn();
}

void VehicleComponent::Setup() {
    // Set before OnSetup, so that a part can already use GetVehicle there.
    vehicle = GetComponent<Vehicle>();
    OnSetup();
}

void VehicleInput::Describe(engine::Type<VehicleInput>& type) {
    type.State("MoveDirection", &VehicleInput::moveDirection);
}

void VehicleInput::SetMoveDirectionRelativeToPoint(engine::Vec3 localDirection, engine::Vec3 point) {
    const engine::Vec3 viewer = engine::Flat(Object().InverseTransformPoint(point));
    // The negated position points from the viewer to the vehicle. For a viewer straight behind,
    // the direction stays as it is; for one straight in front it is turned round, so a push
    // forward sends the vehicle backward, away from them.
    moveDirection = engine::LookRotation(-viewer) * engine::Normalized(localDirection);
}

void VehicleInput::Accelerate(float amount) {
    // An amount of 1.5 is kept as 1. While locked, the earlier throttle stays as it was rather
    // than dropping to 0.
    if (!locked) acceleration = std::clamp(amount, -1.f, 1.f);
}
