#pragma once
#include <vector>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "world/timed/time_interact_trigger.h"

class GenericLoadingUI;

/// The bay's side of an automatic job, on the bay's own object: its machinery and its progress ring.
class PitStopGenericAutomaticTime : public engine::Component {
public:
    static void Describe(engine::Type<PitStopGenericAutomaticTime>& type);

    void OnRunStart();
    void OnRunComplete();
    void UpdateTimeFill(float t);

private:
    void OnCreate() override;

    engine::Ref<GenericLoadingUI> loadingUI;  ///< Optional.
    engine::Event<> onSequenceStart;
    engine::Event<> onSequenceComplete;
};

/// A job that needs nobody, such as the car wash: it runs for a time and then ends the stage.
class CarGenericAutomaticTimeSequence : public CarPitStopSequence {
public:
    static void Describe(engine::Type<CarGenericAutomaticTimeSequence>& type);

private:
    void OnActivated() override;
    void OnCompleted() override;

    engine::Routine StartSequence(engine::Ref<PitStopGenericAutomaticTime> pitStopListener);

    float sequenceTime = 1;  ///< Seconds of game time.
    std::vector<TimeInteractTrigger> timeTriggers;

    float timeProgress = 0;
};
