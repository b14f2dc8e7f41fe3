/*
 * Keeps the life that all jobs share: a job is activated at most once and completed at most once.
 * Both steps first update the car's current job, then raise their event, and leave the derived
 * job's hook for last. Reports from parts reach the derived job only between the two.
 */
#include "cars/jobs/car_pit_stop_sequence.h"

#include "cars/jobs/car_sequence_interactable.h"
#include "cars/pitstop/car_pit_stop.h"
#include "engine/data/type.h"

void CarPitStopSequence::Describe(engine::Type<CarPitStopSequence>& type) {
    type.Field("carPitStop", &CarPitStopSequence::carPitStop)
        .Field("onActivate", &CarPitStopSequence::onActivate)
        .Field("onComplete", &CarPitStopSequence::onComplete)
        .State("Active", &CarPitStopSequence::active)
        .State("Completed", &CarPitStopSequence::completed)
        .Action("Activate", &CarPitStopSequence::Activate)
        .Action("Complete", &CarPitStopSequence::Complete)
        .Check(&CarPitStopSequence::CheckActivation);
}

void CarPitStopSequence::Activate() {
    if (active || completed) return;
    active = true;
    carPitStop->SetCurrentCarSequence(this);
    onActivate.Raise();
    carPitStop->BakeWalkGrid();
    // Called last, with `active` already set, so that a part which reports while the derived job
    // activates it is heeded.
    OnActivated();
}

void CarPitStopSequence::Complete() {
    // The flag is set before anyone is told, so a listener that calls Complete again returns here.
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

void CarPitStopSequence::CheckActivation(std::vector<std::string>& problems) const {
    const auto startsThisJob = [this](const CarPitStopStage& stage) {
        return std::ranges::count(stage.onStart.Wires(), GetHandle(), &engine::EventBase::Wire::target) > 0;
    };
    // A car with no stages is reported too, since none_of holds for an empty list.
    if (carPitStop && std::ranges::none_of(carPitStop->PitStopStages(), startsThisJob)) {
        problems.emplace_back("no stage's onStart activates this job");
    }
}

std::optional<engine::Vec3> CarPitStopSequence::PlaceOf(const CarSequenceInteractable* part) {
    if (!part) return std::nullopt;
    return part->StandPlace();
}
