/*
 * Swings a car's doors and finds its driver's seat. Door movements go through `RotateDoor`, which
 * keeps the newest caller's callback in `onDoorStopped` and runs `Swing` as the door's only
 * movement. `AwaitDoor` turns that callback into something a routine can wait for.
 */
#include "cars/model/car_interior.h"

#include <algorithm>

#include "core/helpers/routine_ext.h"
#include "engine/data/type.h"
#include "pawns/pawn.h"

using engine::Vec3;

void CarInteriorSeat::Describe(engine::Type<CarInteriorSeat>& type) {
    type.Field("isDriverSeat", &CarInteriorSeat::isDriverSeat)
        .Field("pawnHolder", &CarInteriorSeat::pawnHolder)
        .Field("doorHinge", &CarInteriorSeat::doorHinge)
        .Field("doorPoint", &CarInteriorSeat::doorPoint)
        .Field("closedLocalEuler", &CarInteriorSeat::closedLocalEuler)
        .Field("openedLocalEuler", &CarInteriorSeat::openedLocalEuler)
        .Field("doorTime", &CarInteriorSeat::doorTime)
        .State("pawn", &CarInteriorSeat::pawn);
}

void CarInteriorSeat::RotateDoor(Vec3 targetEuler, engine::Callback<> callback) {
    // Without a hinge nothing will ever stop, so the callback runs at once and nobody is left
    // waiting.
    if (!doorHinge) return callback();
    // Someone is waiting for the movement that this one replaces.
    const engine::Callback<> replaced = std::exchange(onDoorStopped, std::move(callback));
    RoutineExt::Restart(doorMovement, *this, Swing(targetEuler));
    // Runs last, when the new movement is already in place, so a callback that moves the door
    // again replaces that one in the usual way.
    replaced();
}

engine::Routine CarInteriorSeat::Swing(Vec3 targetEuler) {
    // Angles read back in [0, 360), so a door opened to -60 would otherwise close the long way round.
    const Vec3 from = doorHinge->LocalEulerAngles();
    // A door opened to -60 reads back as 300; closing it to 0 gives a turn of +60 instead of -300.
    const Vec3 turn{engine::DeltaAngle(from.x, targetEuler.x), engine::DeltaAngle(from.y, targetEuler.y),
                    engine::DeltaAngle(from.z, targetEuler.z)};
    // With a `doorTime` of 0.25 and frames of 0.1 s the door stands at 40%, then 80%, and the line
    // after the loop sets the exact end. A time of zero skips the loop, and with it the division.
    for (float elapsed = engine::Time::Delta(); elapsed < doorTime; elapsed += engine::Time::Delta()) {
        doorHinge->SetLocalEulerAngles(from + turn * (elapsed / doorTime));
        co_await engine::NextFrame{};
    }
    doorHinge->SetLocalEulerAngles(targetEuler);
    // Emptied before the call, so a callback that starts another movement does not find itself
    // waiting there.
    std::exchange(onDoorStopped, {})();
}

engine::Routine CarInteriorSeat::AwaitDoor(Vec3 targetEuler) {
    // Shared, because the seat may still hold the callback after the waiting routine is gone.
    const auto stopped = std::make_shared<bool>(false);
    RotateDoor(targetEuler, {this, [stopped] { *stopped = true; }});
    while (!*stopped) co_await engine::NextFrame{};
}

void CarInterior::Describe(engine::Type<CarInterior>& type) {
    type.Field("seats", &CarInterior::seats).Field("interiorPawnScale", &CarInterior::interiorPawnScale);
}

engine::Ref<CarInteriorSeat> CarInterior::GetDriverSeat() const {
    const auto found = std::ranges::find_if(seats, [](const auto& seat) { return seat->IsDriverSeat(); });
    return found == seats.end() ? nullptr : *found;
}
