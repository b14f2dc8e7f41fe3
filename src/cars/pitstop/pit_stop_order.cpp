/*
 * Walks a car through its stages. Setting one up takes its requirements and checks them; once all
 * are confirmed, `MoveOn` announces the end, pauses, and sets up the next stage or completes the
 * order. `stage` moves only after the pause, so until then it still names the finished stage.
 */
#include "cars/pitstop/pit_stop_order.h"

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"

namespace {

constexpr float PauseBetweenStages = 0.2f;

}

PitStopOrder::PitStopOrder(CarPitStop& car, Pitstop& bay)
    : carPitStop(car), pitStop(bay), stageCount(static_cast<int>(car.PitStopStages().size())) {
    car.onStarted.Raise();
    SetupCurrentStage();
}

PitStopOrder::~PitStopOrder() {
    // The routine was started on the car, not on this object, so without this it could resume
    // after the pause and use a destroyed order.
    stageCompletion.Stop();
}

void PitStopOrder::SetupCurrentStage() {
    if (!HasCurrentStage()) return;
    currentStageOrder = RequiredResources(carPitStop->PitStopStages()[static_cast<std::size_t>(stage)].requirements);
    carPitStop->OnStageStarted(stage);
    CheckCurrentStage();
}

void PitStopOrder::CheckCurrentStage() {
    if (!HasCurrentStage()) return;
    if (currentStageOrder.AllConfirmed()) CompleteCurrentStage();
    pitStop->OnCheckStage();
}

void PitStopOrder::CompleteCurrentStage() {
    if (!HasCurrentStage() || completingStage) return;
    completingStage = true;
    stageCompletion = carPitStop->Start(MoveOn());
}

engine::Routine PitStopOrder::MoveOn() {
    carPitStop->OnStageCompleted(stage);
    pitStop->OnStageCompleted();
    co_await engine::Seconds(PauseBetweenStages);

    ++stage;
    if (stage < stageCount) {
        SetupCurrentStage();
    } else {
        CompleteOrder();
    }
    // Only now, so that a later stage that asks for nothing waits for its job instead of ending at once.
    completingStage = false;
}

void PitStopOrder::CompleteOrder() {
    if (!std::exchange(completed, true)) pitStop->OnOrderCompleted();
}
