#include "cars/jobs/car_pit_stop_sequence.h"

#include "cars/pitstop/car_pit_stop.h"
#include "engine/data/type.h"

void CarPitStopSequence::Describe(engine::Type<CarPitStopSequence>& type) {
    type.Field("carPitStop", &CarPitStopSequence::carPitStop)
        .Field("onActivate", &CarPitStopSequence::onActivate)
        .Field("onComplete", &CarPitStopSequence::onComplete)
        .State("Active", &CarPitStopSequence::active)
        .State("Completed", &CarPitStopSequence::completed)
        .Action("Activate", &CarPitStopSequence::Activate)
        .Action("Complete", &CarPitStopSequence::Complete);
}

void CarPitStopSequence::Activate() {
    if (active || completed) return;
    active = true;
    carPitStop->SetCurrentCarSequence(this);
    onActivate.Raise();
    carPitStop->BakeWalkGrid();
    OnActivated();
}

void CarPitStopSequence::Complete() {
    if (std::exchange(completed, true)) return;
    carPitStop->SetCurrentCarSequence({});
    onComplete.Raise();
    OnCompleted();
}

void CarPitStopSequence::InteractableStart(CarSequenceInteractable& part) {
    if (active && !completed) OnInteractableStart(part);
}

void CarPitStopSequence::InteractableComplete(CarSequenceInteractable& part) {
    if (active && !completed) OnInteractableComplete(part);
}
