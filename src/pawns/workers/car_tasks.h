#pragma once
#include "pawns/workers/worker_behaviour.h"
#include "world/resources/resource_type.h"

class CarPaintingInteractable;
class CarPaintingSequence;
class CarPitStopSequence;
class CarSequenceInteractable;
class CarTimeInteractable;
class CarTimeSequence;
class CarTireChangeSequence;
class ChangableCarTire;
class GenericResourceInteractable;
class GenericResourceInteractSequence;
class Pawn;
struct PaintSector;

/// Serves one job on a car, part by part. Whenever the worker has to fetch or bin something, the task ends, and the
/// station hands the job out again afterwards; so a task reads everything it needs off the car.
class WorkerCarTask : public WorkerBehaviour {
public:
    /// Sends the worker back to its station once the job is over, or the car is leaving or gone.
    void OnUpdate() final;

protected:
    explicit WorkerCarTask(engine::Ref<CarPitStopSequence> job) : job(job) {}

    virtual void Work() = 0;
    void OnInteractablesCompleted() const;

    /// True when the stack holds the kind. Otherwise the worker has been handed to a fetch or a trash run. A kind
    /// that a machine makes of a part that the car handed over, and that part is lost, is fetched as a spare of that.
    bool CheckForResources(CarSequenceInteractable& part, ResourceType type, int amount) const;
    /// The worker stops there when the work starts.
    void WalkToPart(CarSequenceInteractable& part);

private:
    /// Nobody carries the old part or what it becomes, neither lies loose, and no machine of the zone holds either:
    /// the player has binned it.
    bool IsLost(ResourceType oldPart, ResourceType newPart) const;

    engine::Ref<CarPitStopSequence> job;
};

/// Delivers parts.
class WorkerGenericCar : public WorkerCarTask {
public:
    explicit WorkerGenericCar(engine::Ref<GenericResourceInteractSequence> sequence);

private:
    void Work() override;
    void FindTargetInteractable();
    bool CarriesPartsFor(GenericResourceInteractable& part) const;

    engine::Ref<GenericResourceInteractSequence> sequence;
    engine::Ref<GenericResourceInteractable> target;
};

/// Stands at each hold until it is done.
class WorkerGenericTimeCar : public WorkerCarTask {
public:
    explicit WorkerGenericTimeCar(engine::Ref<CarTimeSequence> sequence);

private:
    void Work() override;
    void FindTargetInteractable();

    engine::Ref<CarTimeSequence> sequence;
    engine::Ref<CarTimeInteractable> target;
};

/// Brings the can, and walks round the car from one unpainted sector to the next.
class WorkerPainting : public WorkerCarTask {
public:
    explicit WorkerPainting(engine::Ref<CarPaintingSequence> sequence);

private:
    void Work() override;
    void FindTarget();
    void CheckTarget();
    void Paint();

    engine::Ref<CarPaintingSequence> sequence;
    engine::Ref<CarPaintingInteractable> target;
    const PaintSector* targetSector = nullptr;  ///< One of the target's.
};

/// Pulls all the old tyres off and bins them, and then fits new ones.
class WorkerTireReplace : public WorkerCarTask {
public:
    explicit WorkerTireReplace(engine::Ref<CarTireChangeSequence> sequence);

    void Initialize(Bot& runner) override;

private:
    using TireEvent = engine::Event<engine::Ref<Pawn>>;

    void Work() override;
    void FindOldTires();
    void OnOldTiresRemoved();
    void FindIncompletedTires();
    void WalkToTire(ChangableCarTire& tire, TireEvent& started, TireEvent& completed);
    void OnCurrentTireSequenceStarted(engine::Ref<Pawn> pawn);
    void ForgetTire();

    engine::Ref<CarTireChangeSequence> sequence;
    engine::Ref<ChangableCarTire> currentTire;
};
