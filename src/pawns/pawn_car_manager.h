#pragma once
#include "pawns/pawn_component.h"

class Car;
class CarInteriorSeat;
class PawnSkin;

/// Gets a pawn into and out of a self-driven car. The skin's animation leads: each step waits, without a limit, for
/// its clip event. A request that is refused does nothing and never calls back.
class PawnCarManager : public PawnComponent {
public:
    struct PawnCarInfo {
        engine::Ref<Car> car;
        engine::Ref<CarInteriorSeat> seat;
    };

    static void Describe(engine::Type<PawnCarManager>& type);

    /// From the start of an entry to the end of the exit.
    const PawnCarInfo& AssignedCar() const { return assignedCar; }
    /// While it is getting in or out, it refuses both.
    bool IsBusy() const { return static_cast<bool>(carSequence); }

    /// With `force` the pawn is seated inside the call. Otherwise it walks to the door, which only a bot can do.
    void EnterCar(Car& car, bool driver, bool force, engine::Callback<> callback = {});
    void ExitCar(engine::Callback<> callback = {});
    /// Claims the seat if so. It takes an idle pawn without a car, and there are no passenger seats.
    bool CanEnterCar(Car& car, bool driver);

    engine::Routine OpenCarDoor();
    engine::Routine CloseCarDoor();

private:
    PawnSkin& Skin() const;
    engine::Routine AwaitClipEvent(engine::Callback<> PawnSkin::* event);

    void SitAtOnce();
    void AttachToSeat();
    engine::Routine EnterSequence(engine::Callback<> callback);
    engine::Routine ExitSequence(engine::Callback<> callback);
    engine::Routine WalkToDoor();
    engine::Routine PassThroughDoor(engine::Routine climb);
    engine::Routine GetIn();
    engine::Routine GetOut();

    float enterSeatTime = 0.3f;  ///< Seconds for the slide between door and seat.
    float exitSeatTime = 0.3f;
    engine::Event<> onApproachedCar;
    engine::Event<> onStartEnterCar;
    engine::Event<> onEnteredCar;
    engine::Event<> onStartExitCar;
    engine::Event<> onExitedCar;

    PawnCarInfo assignedCar;
    engine::RoutineHandle carSequence;
};
