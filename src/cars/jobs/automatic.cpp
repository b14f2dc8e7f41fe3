/*
 * Runs a job by the clock alone. Activation starts a routine that moves the progress from 0 to 1
 * frame by frame and hands each value to the timed triggers and to the bay's component, if the bay
 * has one. At the end the bay is told first, and then the job completes, which ends the car's
 * stage.
 */
#include "cars/jobs/automatic.h"

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "ui/displays/generic_loading_ui.h"

void PitStopGenericAutomaticTime::Describe(engine::Type<PitStopGenericAutomaticTime>& type) {
    type.Field("loadingUI", &PitStopGenericAutomaticTime::loadingUI)
        .Field("onSequenceStart", &PitStopGenericAutomaticTime::onSequenceStart)
        .Field("onSequenceComplete", &PitStopGenericAutomaticTime::onSequenceComplete);
}

void PitStopGenericAutomaticTime::OnCreate() {
    if (loadingUI) loadingUI->Initialize();
}

void PitStopGenericAutomaticTime::OnRunStart() {
    onSequenceStart.Raise();
    if (loadingUI) loadingUI->UpdateVisibility(true, true);
    UpdateTimeFill(0);
}

void PitStopGenericAutomaticTime::OnRunComplete() {
    onSequenceComplete.Raise();
    UpdateTimeFill(0);
    if (loadingUI) loadingUI->UpdateVisibility(false, true);
}

void PitStopGenericAutomaticTime::UpdateTimeFill(float t) {
    if (loadingUI) loadingUI->UpdateTimeFill(t);
}

void CarGenericAutomaticTimeSequence::Describe(engine::Type<CarGenericAutomaticTimeSequence>& type) {
    type.Base<CarPitStopSequence>()
        .Field("sequenceTime", &CarGenericAutomaticTimeSequence::sequenceTime)
        .Field("timeTriggers", &CarGenericAutomaticTimeSequence::timeTriggers)
        .State("timeProgress", &CarGenericAutomaticTimeSequence::timeProgress);
}

void CarGenericAutomaticTimeSequence::OnActivated() {
    // The car must have its bay by now, but the bay need not have this component: the reference is
    // then empty, and only the triggers follow the progress.
    Start(StartSequence(carPitStop->TargetPitStop()->GetComponent<PitStopGenericAutomaticTime>()));
}

void CarGenericAutomaticTimeSequence::OnCompleted() {
    carPitStop->CompleteCurrentStage();
}

engine::Routine CarGenericAutomaticTimeSequence::StartSequence(
    engine::Ref<PitStopGenericAutomaticTime> pitStopListener) {
    if (pitStopListener) pitStopListener->OnRunStart();
    // It lasts a frame at least: a stage cannot be completed while it is still being set up.
    while (timeProgress < 1) {
        // With a sequenceTime of 4, a frame of 0.02 seconds adds 0.005. Zero or less goes straight
        // to 1 without dividing. The last step may land a little above 1 and is passed on
        // unclamped.
        timeProgress = sequenceTime > 0 ? timeProgress + engine::Time::Delta() / sequenceTime : 1;
        TimeInteractTrigger::FireReached(timeTriggers, timeProgress);
        if (pitStopListener) pitStopListener->UpdateTimeFill(timeProgress);
        co_await engine::NextFrame{};
    }
    if (pitStopListener) pitStopListener->OnRunComplete();
    Complete();
}
