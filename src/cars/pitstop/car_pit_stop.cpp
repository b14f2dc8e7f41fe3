/*
 * Takes a client's car through its visit to a bay. `Initialize` ties it to the bay and seats a
 * client, then `OnArrived` runs `Park`, which lines the car up and hands over to the client or
 * straight to `OnReadyForService`. While the order runs, jobs reach its counters through
 * `FindCounter`. Either ending sets `completed`, brings the client back and sends the car off; the
 * same flag keeps a car that was cancelled while parking from starting its order.
 */
#include "cars/pitstop/car_pit_stop.h"

#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/model/car_interior.h"
#include "cars/pitstop/pitstop.h"
#include "cars/pitstop/pitstop_driver.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/clients/client.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/pawn_car_manager.h"
#include "state/config/asset_manager.h"
#include "world/resources/money_value.h"
#include "world/resources/resource_data.h"

using engine::Routine;
using engine::Vec3;

namespace {

constexpr float StraightenSeconds = 0.15f;
constexpr float SpinSeconds = 0.7f;
constexpr float PauseBeforeLeaving = 0.1f;
constexpr float QuarterTurn = 90;
constexpr float HalfTurn = 180;
/// Nodes of the walk grid, each way from the car's middle.
constexpr int BakeSize = 9;
/// Where on the exit spline a worn-out bay shows that it is broken.
constexpr float BreakTriggerPosition = 0.2f;

}  // namespace

void CarPitStopStage::Describe(engine::Type<CarPitStopStage>& type) {
    type.Field("requirements", &CarPitStopStage::requirements)
        .Field("toggleOrderUI", &CarPitStopStage::toggleOrderUI)
        .Field("onStart", &CarPitStopStage::onStart)
        .Field("onCompleted", &CarPitStopStage::onCompleted);
}

// Rounds down once per stage, so the order's total can be lower than the sum of the exact values:
// 3 items worth 1.5 give 4, and two such stages give 8, not 9.
int CarPitStopStage::GetRewardAmount() const {
    double reward = 0;  // Remote values may be too large to add up in an int.
    for (const auto& [kind, amount] : requirements.resources) {
        reward += static_cast<double>(amount) * MoneyValueInLevel(*kind);
    }
    return engine::FloorToInt(reward);
}

void CarPitStop::Describe(engine::Type<CarPitStop>& type) {
    type.Field("enablePitstopOrderUI", &CarPitStop::enablePitstopOrderUI)
        .Field("overrideRewardAmount", &CarPitStop::overrideRewardAmount)
        .Field("forceClientPrefab", &CarPitStop::forceClientPrefab)
        .Field("unParentOnDestroy", &CarPitStop::unParentOnDestroy)
        .Field("destroyAfterUnParent", &CarPitStop::destroyAfterUnParent)
        .Field("pitStopStages", &CarPitStop::pitStopStages)
        .Field("onArrived", &CarPitStop::onArrived)
        .Field("onStarted", &CarPitStop::onStarted)
        .Field("onCompleted", &CarPitStop::onCompleted)
        .State("CurrentCarSequence", &CarPitStop::currentCarSequence)
        .State("InteractionAvailable", &CarPitStop::interactionAvailable)
        .State("Completed", &CarPitStop::completed)
        .State("IsAdCar", &CarPitStop::isAdCar)
        .State("clientInstance", &CarPitStop::clientInstance)
        .Check(&CarPitStop::CheckStages);
}

// Call it after the car's parts are set up, since `GetCar` is empty until `Setup` has run.
void CarPitStop::Initialize(PitstopDriver& pitstopDriver, Pitstop& pitStop, bool isAd) {
    driver = pitstopDriver;
    targetPitStop = pitStop;
    isAdCar = isAd;
    zone = pitStop.Zone();
    GetCar()->Physics()->SetCarKinematicPhysics();
    SeatClient();
}

// Without an interior, a driver's seat or a client to copy, `clientInstance` stays empty. The
// visit still works: `Park` then skips the client's part, and so does `CallClientBack`.
void CarPitStop::SeatClient() {
    const auto interior = GetCar()->Interior();
    const auto client = forceClientPrefab ? forceClientPrefab : Core::AssetManager::I()->Config().clientTemplate;
    if (!interior || !interior->GetDriverSeat() || !client) return;
    clientInstance = engine::Instantiate(*client, {.position = Object().Position(), .rotation = engine::NoRotation});
    clientInstance->CarManager()->EnterCar(*GetCar(), true, true);
}

void CarPitStop::OnDestroy() {
    for (const auto& survivor : unParentOnDestroy) {
        if (!survivor) continue;
        // Detached first, so that they do not go down with the car's own object.
        survivor->SetParent({});
        if (destroyAfterUnParent) engine::Destroy(*survivor, *destroyAfterUnParent);
    }
}

engine::Ref<PitStopOrder> CarPitStop::Order() const {
    // Around the payout the bay's order may be that of the car before or after this one.
    const auto order = targetPitStop ? targetPitStop->Order() : nullptr;
    return order && order->GetCarPitStop().Get() == this ? order : nullptr;
}

// Null when the bay's order is not this car's, when no stage is current, or when the stage does
// not ask for this kind. The pointer leads into the current stage, so look it up afresh for each
// use.
RequiredResource* CarPitStop::FindCounter(ResourceType type) const {
    const auto order = Order();
    return order && order->HasCurrentStage() ? order->CurrentStageOrder().Find(type) : nullptr;
}

void CarPitStop::AddResource(ResourceType type, int amount) {
    if (RequiredResource* const counter = FindCounter(type)) counter->Add(amount);
}

void CarPitStop::ConfirmResource(ResourceType type, int amount, const engine::Callback<>& callback) {
    RequiredResource* const counter = FindCounter(type);
    if (!counter) return;
    counter->Confirm(amount);
    // The callback comes before the stage check, so a job can react while its stage is still the
    // current one. For a kind that the stage does not ask for, it is not called at all.
    if (counter->Completed()) callback();
    Order()->CheckCurrentStage();
}

// Zero can mean that everything is promised or that the kind is not asked for;
// `CurrentStageContainsResourceType` tells the two apart.
int CarPitStop::GetCurrentStageResourceAmount(ResourceType type) const {
    const RequiredResource* const counter = FindCounter(type);
    return counter ? counter->RemainingAmountCurrent() : 0;
}

void CarPitStop::CompleteCurrentStage() {
    if (const auto order = Order()) order->CompleteCurrentStage();
}

int CarPitStop::GetTotalStageRewardAmount() const {
    // Tests whether a value is set, not what it is: an override of 0 makes the reward 0.
    if (overrideRewardAmount) return *overrideRewardAmount;
    double total = 0;
    for (const CarPitStopStage& stage : pitStopStages) total += stage.GetRewardAmount();
    return engine::FloorToInt(total);
}

void CarPitStop::OnArrived() {
    Start(Park());
}

Routine CarPitStop::Park() {
    SoundSystem::Instance()->CarJob(CarJobStageSound::JobReadyToStart, Object().Position());
    onArrived.Raise();
    co_await AdjustEnterAngle();
    if (targetPitStop->SpinCarOnArrive()) co_await SpinCar();
    // Comes after straightening and spinning, so the grid is baked around the car as it will
    // stand.
    BakeWalkGrid();

    // Parking takes several frames, and the order may have been cancelled in the meantime.
    if (completed) co_return;
    if (clientInstance) {
        clientInstance->Arrived(*this);
    } else {
        OnReadyForService();
    }
}

void CarPitStop::BakeWalkGrid() const {
    PathfindGrid::OnBakeGridPart().Raise(Object().Position(), BakeSize);
}

Routine CarPitStop::AdjustEnterAngle() {
    Vec3 angles = Object().EulerAngles();
    // Snaps to the nearest quarter turn and leaves pitch and roll alone: 100 becomes 90, and 350
    // becomes 360, which is the same heading as 0.
    angles.y = QuarterTurn * static_cast<float>(engine::RoundToInt(angles.y / QuarterTurn));
    engine::Tweens::Rotate(Object(), engine::Euler(angles), StraightenSeconds);
    if (const auto point = GetCar()->Input()->SplineFollowPoint()) {
        const Vec3 goal = point->Object().Position();
        // Only x and z are taken from the follow point; the car keeps its height.
        engine::Tweens::Move(Object(), {goal.x, Object().Position().y, goal.z}, StraightenSeconds);
    }
    // Both tweens run side by side for this long. Without the wait, a spin would start while the
    // car is still being straightened.
    co_await engine::Seconds(StraightenSeconds);
}

Routine CarPitStop::SpinCar() {
    // Adds to the present heading instead of aiming at a fixed one: a car parked at 90 ends up at
    // 270, and a second spin on leaving turns it back.
    engine::Tweens::Rotate(Object(), Vec3{0, HalfTurn, 0}, SpinSeconds, engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::InOutCubic);
    SoundSystem::Instance()->CarBehaviour(CarBehaviourSoundType::Rotate, Object().Position());
    co_await engine::Seconds(SpinSeconds);
}

void CarPitStop::OnReadyForService() {
    // Checked again because a client needs time to get out, and the order can end during that
    // time.
    if (completed) return;
    if (isAdCar) {
        targetPitStop->GetRewardedPitStop()->OnAdCarArrived(*this);
    } else {
        targetPitStop->StartArrivedCarOrder();
    }
}

void CarPitStop::OnStageStarted(int stage) {
    const CarPitStopStage& started = pitStopStages.at(static_cast<std::size_t>(stage));
    started.onStart.Raise();
    interactionAvailable = true;

    // The car's setting wins over the stage's. The condition asks whether either is set, so an
    // explicit false hides the billboard, and only two unset values bring back its original state.
    if (const auto shown = enablePitstopOrderUI ? enablePitstopOrderUI : started.toggleOrderUI) {
        targetPitStop->ToggleOrderBillboard(*shown);
    } else {
        targetPitStop->ResetOrderBillboardOriginalState();
    }
}

void CarPitStop::OnStageCompleted(int stage) {
    SoundSystem::Instance()->CarJob(CarJobStageSound::JobStageDone, Object().Position());
    pitStopStages.at(static_cast<std::size_t>(stage)).onCompleted.Raise();
    interactionAvailable = false;
}

Routine CarPitStop::OnOrderCompleted() {
    // Set before the first wait, so that a second ending, of either kind, returns at once even
    // while the client is still walking back.
    if (std::exchange(completed, true)) co_return;
    SoundSystem::Instance()->CarJob(CarJobStageSound::JobDone, Object().Position());
    interactionAvailable = false;
    co_await CallClientBack();
    onCompleted.Raise();
    co_await CarLeavePitStopSequence();
}

// Unlike a completed order, it plays no sound and does not raise `onCompleted`.
Routine CarPitStop::OnOrderCancelled() {
    if (std::exchange(completed, true)) co_return;
    interactionAvailable = false;
    co_await CallClientBack();
    co_await CarLeavePitStopSequence();
}

Routine CarPitStop::CallClientBack() {
    if (!clientInstance) co_return;
    // A client who is climbing out, or has not left its seat, would refuse to get in and never call back.
    const engine::Ref<PawnCarManager> passenger = clientInstance->CarManager();
    while (passenger->IsBusy()) co_await engine::NextFrame{};
    // A client who still has a car assigned, as when the order is cancelled before it got out,
    // need not be called.
    if (passenger->AssignedCar().car) co_return;

    clientInstance->OnCarServiceEnded();
    clientInstance->Actions()->ExecuteAction(PawnAction::Idle);
    // The wait that follows keeps the car from leaving before its client is in. It also ends if
    // `passenger` becomes empty.
    passenger->EnterCar(*GetCar(), true, false);
    while (passenger && passenger->IsBusy()) co_await engine::NextFrame{};
}

Routine CarPitStop::CarLeavePitStopSequence() {
    if (targetPitStop->SpinCarOnEnd()) co_await SpinCar();
    co_await engine::Seconds(PauseBeforeLeaving);
    // A bay without an exit spline, or a car without a follow point, skips this step only; the
    // driver still gets its new state.
    if (targetPitStop->ExitSpline() && GetCar()->Input()->SplineFollowPoint()) TakeExitSpline();
    SoundSystem::Instance()->CarBehaviour(CarBehaviourSoundType::Leave, Object().Position());
    driver->SetState(PitstopDriver::State::FromPit);
}

void CarPitStop::TakeExitSpline() {
    engine::Spline& exit = *targetPitStop->ExitSpline();
    CarSplineFollowPoint& point = *GetCar()->Input()->SplineFollowPoint();
    // Moves the start of the bay's exit to where the car's follow point is now, so that the car
    // does not jump when it joins at position 0.
    exit.SetPoint(0, point.Object().Position());
    point.Setup(*GetCar(), exit, 0);
    GetCar()->Physics()->SetEnabled(true);
    // Must follow `Setup`, because the trigger goes on whichever spline the follow point is on at
    // that moment. The bay owns the callback, as the trigger outlasts the car.
    AddSplineTrigger("Try Break Pitstop", BreakTriggerPosition,
                     {targetPitStop, [bay = targetPitStop](engine::SplinePositioner&) { bay->TryBreakPitstop(); }});
}

void CarPitStop::AddSplineTrigger(const std::string& splineTriggerName, float triggerPosition,
                                  const engine::Callback<engine::SplinePositioner&>& callback) {
    engine::Spline& spline = *GetCar()->Input()->SplineFollowPoint()->GetSpline();
    // The next car on this spline finds the trigger already there. Without this check each visit
    // would add another, and one crossing would call back several times. The first callback under
    // a name is therefore the one that stays.
    if (spline.FindTrigger(splineTriggerName)) return;
    spline.AddTrigger(splineTriggerName, triggerPosition).onCross.Add(callback.GetOwner(), callback);
}

void CarPitStop::CheckStages(std::vector<std::string>& problems) const {
    // Only the first stage is looked at: an empty list, or a later stage without requirements, is
    // not reported.
    if (!pitStopStages.empty() && pitStopStages.front().requirements.resources.empty()) {
        problems.emplace_back("the first stage needs a requirement, or it ends before its job has begun");
    }
}
