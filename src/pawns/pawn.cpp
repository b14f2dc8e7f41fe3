/*
 * Ties a pawn's parts together and passes its movement and vehicle requests on to them. On
 * creation it sets up each part on its own object; from then on steering ends in the physics part,
 * which gets a turn and a walk in the pawn's own frame. The occupied vehicle is the one piece of
 * state changed here after that.
 */
#include "pawns/pawn.h"

#include "cars/vehicles/vehicle.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/buffs/pawn_buffs.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn_audio.h"
#include "pawns/pawn_car_manager.h"
#include "pawns/pawn_physics.h"

void Pawn::Describe(engine::Type<Pawn>& type) {
    type.Field("physics", &Pawn::physics)
        .Field("graphics", &Pawn::graphics)
        .Field("actions", &Pawn::actions)
        .Field("inventory", &Pawn::inventory)
        .Field("buffs", &Pawn::buffs)
        .Field("carManager", &Pawn::carManager)
        .Field("pawnType", &Pawn::pawnType)
        .Check(&Pawn::CheckPartOrder);
}

PawnSoundType Pawn::SoundType() const {
    return graphics->CurrentSkin()->Audio()->Type();
}

void Pawn::MoveInDirectionRelativeToPoint(engine::Vec3 localDirection, engine::Vec3 point, float share) {
    // The point is taken into the pawn's frame and flattened, so its height has no effect. From a
    // point at local (0, 3, -10), away is (0, 0, 10), and forward stays the pawn's own forward.
    const engine::Vec3 viewer = engine::Flat(Object().InverseTransformPoint(point));
    MoveInDirection(engine::LookRotation(-viewer) * engine::Normalized(localDirection), share);
}

void Pawn::MoveInDirection(engine::Vec3 direction, float share) {
    // The turn is not forced, so a pawn locked on a target keeps facing that and walks sideways or
    // backwards.
    physics->LocalRotateToDirection(direction);
    physics->MoveInDirection(direction, share);
}

void Pawn::EnterVehicle(engine::Ref<Vehicle> vehicle) {
    if (!occupiedVehicle) occupiedVehicle = vehicle;
}

void Pawn::ExitVehicle() {
    // The vehicle is told while the pawn still counts as seated; the reference is cleared
    // afterwards.
    if (occupiedVehicle) occupiedVehicle->PawnExit(*this);
    occupiedVehicle = nullptr;
}

void Pawn::Initialise() {
    for (const engine::Ref<PawnComponent>& part : Object().GetComponents<PawnComponent>()) part->Setup();
}

void Pawn::CheckPartOrder(std::vector<std::string>& problems) const {
    // A lower id is taken to mean listed earlier: graphics 12 with actions 9 is reported. A pawn
    // lacking either part passes.
    if (graphics && actions && actions->InstanceId() < graphics->InstanceId()) {
        problems.emplace_back("the graphics must be listed before the actions, which need a skin to start with");
    }
}
