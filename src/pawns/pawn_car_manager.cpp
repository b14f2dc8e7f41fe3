/*
 * Runs a pawn's way into and out of a car as coroutines paced by the skin's clip events. EnterCar
 * claims a seat, then either seats the pawn at once or starts a sequence: walk to the door, then
 * open it, climb in and close it as three routines side by side. ExitCar plays the same door
 * routines around the climb out and then gives the seat back. The assigned car and seat are shared
 * by all steps, so they must stay set until the last one has ended.
 */
#include "pawns/pawn_car_manager.h"

#include "cars/model/car_interior.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "engine/physics/rigid_body.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/bots/bot.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/pawn_physics.h"

using engine::Ease;
using engine::Routine;
namespace Tweens = engine::Tweens;

namespace {

/// For the last step up to the door.
constexpr float ApproachSeconds = 0.2f;

}  // namespace

void PawnCarManager::Describe(engine::Type<PawnCarManager>& type) {
    type.Field("enterSeatTime", &PawnCarManager::enterSeatTime)
        .Field("exitSeatTime", &PawnCarManager::exitSeatTime)
        .Field("onApproachedCar", &PawnCarManager::onApproachedCar)
        .Field("onStartEnterCar", &PawnCarManager::onStartEnterCar)
        .Field("onEnteredCar", &PawnCarManager::onEnteredCar)
        .Field("onStartExitCar", &PawnCarManager::onStartExitCar)
        .Field("onExitedCar", &PawnCarManager::onExitedCar)
        .State("assignedCar", [](const PawnCarManager& self) { return self.assignedCar.car; })
        .State("busy", &PawnCarManager::IsBusy);
}

PawnSkin& PawnCarManager::Skin() const {
    return *GetPawn()->Graphics()->CurrentSkin();
}

bool PawnCarManager::CanEnterCar(Car& car, bool driver) {
    // The assigned car is tested as well as the action, so a pawn that holds a seat cannot claim a
    // second one.
    if (GetPawn()->Actions()->CurrentAction() != PawnAction::Idle || assignedCar.car) return false;
    // Without the driver flag, or in a car without an interior, the seat stays null and the
    // request is refused.
    const auto seat = driver && car.Interior() ? car.Interior()->GetDriverSeat() : nullptr;
    if (!seat) return false;
    // A true answer is itself the claim: seat and pawn now know each other, and asking again gives
    // false until the exit has ended.
    seat->AssignPawn(GetPawn());
    assignedCar = {car, seat};
    return true;
}

void PawnCarManager::EnterCar(Car& car, bool driver, bool force, engine::Callback<> callback) {
    // The busy test comes first because CanEnterCar changes state when it succeeds.
    if (IsBusy() || !CanEnterCar(car, driver)) return;
    if (force) {
        // This way in raises none of the events; the callback alone tells that the pawn is seated.
        SitAtOnce();
        callback();
    } else {
        carSequence = Start(EnterSequence(std::move(callback)));
    }
}

void PawnCarManager::ExitCar(engine::Callback<> callback) {
    if (!IsBusy() && assignedCar.car) carSequence = Start(ExitSequence(std::move(callback)));
}

void PawnCarManager::SitAtOnce() {
    Skin().TriggerCarEnter(true);
    Skin().ToggleClothesCap(false);
    // The pose below is local to the seat's holder, so the pawn must be attached before it is set.
    AttachToSeat();
    Object().SetLocalPose(engine::Zero, engine::NoRotation, assignedCar.car->Interior()->GetInteriorPawnScale());
}

void PawnCarManager::AttachToSeat() {
    // Collider and solver are both switched off, or the body would push against the car and be
    // moved out of the seat. GetOut undoes this.
    Skin().ToggleCollider(false);
    GetPawn()->Physics()->Body()->SetKinematic(true);
    Object().SetParent(assignedCar.seat->PawnHolder());
}

Routine PawnCarManager::EnterSequence(engine::Callback<> callback) {
    co_await WalkToDoor();
    onApproachedCar.Raise();

    Skin().TriggerCarEnter(false);
    // Neither tween is awaited: they run on into the climb, and GetIn ends what is left of them.
    Tweens::Rotate(Object(), engine::LookRotation(assignedCar.car->Object().Forward()), ApproachSeconds);
    Tweens::Move(Object(), assignedCar.seat->DoorPoint()->Position(), ApproachSeconds).SetEase(Ease::InSine);
    co_await PassThroughDoor(GetIn());

    Skin().ToggleClothesCap(false);
    callback();
    onEnteredCar.Raise();
}

Routine PawnCarManager::ExitSequence(engine::Callback<> callback) {
    Skin().TriggerCarExit(false);
    co_await PassThroughDoor(GetOut());

    Skin().ToggleClothesCap(true);
    // The record is emptied and the seat freed before the callback runs, so the callback finds no
    // assigned car.
    std::exchange(assignedCar, {}).seat->AssignPawn({});
    callback();
}

Routine PawnCarManager::WalkToDoor() {
    const engine::Ref<Bot> bot = GetPawn().As<Bot>();
    // This speed stays set after arrival; GetOut puts the normal one back.
    bot->Physics()->SetSettingsEnterCarMoveSpeed();
    // The flag is shared with the callback, so it stays valid even if the walk reports after this
    // routine is gone.
    const auto arrived = std::make_shared<bool>(false);
    bot->SetBehaviour(std::make_unique<BotPointWalk>(Object().Position(), assignedCar.seat->DoorPoint()->Position(),
                                                     engine::Callback<>{this, [arrived] { *arrived = true; }}));
    while (!*arrived) co_await engine::NextFrame{};
    bot->Pathfinder()->ClearPath();
}

Routine PawnCarManager::PassThroughDoor(Routine climb) {
    // All three listen from the start, so that no event is missed however the clip spaces them.
    const std::array steps{Start(OpenCarDoor()), Start(std::move(climb)), Start(CloseCarDoor())};
    // Awaiting them in turn takes as long as the slowest, whichever order they end in.
    for (const engine::RoutineHandle& step : steps) co_await step;
}

Routine PawnCarManager::AwaitClipEvent(engine::Callback<> PawnSkin::* event) {
    const auto heard = std::make_shared<bool>(false);
    // Assigning replaces the former listener, so each clip event can have one waiter at a time.
    Skin().*event = {this, [heard] { *heard = true; }};
    while (!*heard) co_await engine::NextFrame{};
}

Routine PawnCarManager::OpenCarDoor() {
    co_await AwaitClipEvent(&PawnSkin::onOpenCarDoor);
    co_await assignedCar.seat->OpenDoorSequence();
}

Routine PawnCarManager::CloseCarDoor() {
    co_await AwaitClipEvent(&PawnSkin::onCloseCarDoor);
    co_await assignedCar.seat->CloseDoorSequence();
}

Routine PawnCarManager::GetIn() {
    onStartEnterCar.Raise();
    co_await AwaitClipEvent(&PawnSkin::onCarGetIn);
    // The step up to the door aims at a place in the world, and would pull the pawn back out of its seat.
    Tweens::Kill(Object(), true);
    AttachToSeat();
    // Local zero means the seat only once the holder is the parent. The slides are started and not
    // awaited, so this routine ends before they do.
    Tweens::LocalMove(Object(), engine::Zero, enterSeatTime).SetEase(Ease::InSine);
    Tweens::Scale(Object(), assignedCar.car->Interior()->GetInteriorPawnScale(), enterSeatTime).SetEase(Ease::InSine);
}

Routine PawnCarManager::GetOut() {
    onStartExitCar.Raise();
    co_await AwaitClipEvent(&PawnSkin::onCarGetOut);
    // The pawn leaves the seat's holder first, so that the slide to the door and the scale of one
    // are no longer relative to the car.
    Object().SetParent({});
    PawnPhysics& physics = *GetPawn()->Physics();
    physics.SetSettingsMoveSpeed();
    Skin().ToggleCollider(true);
    physics.Body()->SetKinematic(false);
    Tweens::Move(Object(), assignedCar.seat->DoorPoint()->Position(), exitSeatTime).SetEase(Ease::InSine);
    Tweens::Scale(Object(), engine::One, exitSeatTime).SetEase(Ease::InSine);
    onExitedCar.Raise();
}
