#pragma once
#include "engine/scene/component.h"
#include "world/resources/required_resource.h"

class CarPitStop;
class Pitstop;

/// What a car needs done, stage by stage. A stage ends when all its counters are confirmed, or when its job says so.
/// An order without stages never completes.
class PitStopOrder : public engine::Entity {
public:
    /// Starts the first stage.
    PitStopOrder(CarPitStop& car, Pitstop& bay);
    ~PitStopOrder() override;

    engine::Ref<CarPitStop> GetCarPitStop() const { return carPitStop; }
    int Stage() const { return stage; }
    int StageCount() const { return stageCount; }
    bool Completed() const { return completed; }
    bool HasCurrentStage() const { return !completed && stage < stageCount; }
    RequiredResources& CurrentStageOrder() { return currentStageOrder; }
    const RequiredResources& CurrentStageOrder() const { return currentStageOrder; }

    // After the last stage, none of these three does anything.
    void SetupCurrentStage();
    void CheckCurrentStage();
    /// Whatever the counters say. Ignored in the short pause between two stages.
    void CompleteCurrentStage();

    void CompleteOrder();

private:
    engine::Routine MoveOn();

    engine::Ref<CarPitStop> carPitStop;
    engine::Ref<Pitstop> pitStop;
    int stage = 0;
    int stageCount;
    bool completed = false;
    RequiredResources currentStageOrder;
    /// Set before the routine's first step, whose listeners may ask for the completion again.
    bool completingStage = false;
    engine::RoutineHandle stageCompletion;
};
