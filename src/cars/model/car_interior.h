#pragma once
#include <vector>

#include "cars/model/car.h"
#include "core/values/optional.h"

class Pawn;

/// A seat and its door.
class CarInteriorSeat : public engine::Component {
public:
    static void Describe(engine::Type<CarInteriorSeat>& type);

    bool IsDriverSeat() const { return isDriverSeat; }
    /// The parent of a seated pawn.
    engine::Ref<engine::SceneObject> PawnHolder() const { return pawnHolder; }
    /// Where a pawn stands to get in, and lands when it gets out.
    engine::Ref<engine::SceneObject> DoorPoint() const { return doorPoint; }

    void AssignPawn(engine::Ref<Pawn> newPawn) { pawn = newPawn; }
    bool IsOccupied() const { return static_cast<bool>(pawn); }

    /// These call back when the door has got there, or when a newer movement takes over.
    void OpenDoor(engine::Callback<> callback = {}) { RotateDoor(openedLocalEuler, std::move(callback)); }
    void CloseDoor(engine::Callback<> callback = {}) { RotateDoor(closedLocalEuler, std::move(callback)); }
    engine::Routine OpenDoorSequence() { return AwaitDoor(openedLocalEuler); }
    engine::Routine CloseDoorSequence() { return AwaitDoor(closedLocalEuler); }

private:
    void RotateDoor(engine::Vec3 targetEuler, engine::Callback<> callback);
    engine::Routine Swing(engine::Vec3 targetEuler);
    engine::Routine AwaitDoor(engine::Vec3 targetEuler);

    bool isDriverSeat = false;
    engine::Ref<engine::SceneObject> pawnHolder;
    engine::Ref<engine::SceneObject> doorHinge;  ///< Optional.
    engine::Ref<engine::SceneObject> doorPoint;
    engine::Vec3 closedLocalEuler;
    engine::Vec3 openedLocalEuler;
    float doorTime = 0.25f;  ///< Seconds for one movement.

    engine::Ref<Pawn> pawn;
    engine::RoutineHandle doorMovement;
    engine::Callback<> onDoorStopped;
};

class CarInterior : public CarComponent {
public:
    static void Describe(engine::Type<CarInterior>& type);

    /// Empty when it has none.
    engine::Ref<CarInteriorSeat> GetDriverSeat() const;
    engine::Vec3 GetInteriorPawnScale() const { return interiorPawnScale.ValueOr(engine::One); }

private:
    std::vector<engine::Ref<CarInteriorSeat>> seats;
    Optional<engine::Vec3> interiorPawnScale{engine::Vec3(0.8f)};
};
