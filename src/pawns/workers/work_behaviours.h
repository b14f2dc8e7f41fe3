#pragma once
#include "pawns/workers/worker_behaviour.h"
#include "world/resources/resource_type.h"

class CarPitStopSequence;
class GenericResourceInteractSequence;
class Pitstop;
class ResourceConverter;
class ResourceCraftingStation;
class ResourceStorage;
class WorkerStation;

/// What a worker does between tasks: it looks for work, hands itself to a task, and strolls off when there is none.
/// A station holds one as a template, and gives its worker a fresh copy after every task and every stroll.
class WorkerWorkBehaviour : public WorkerBehaviour {
public:
    static void Describe(engine::Type<WorkerWorkBehaviour>& type);

    /// Of the settings only.
    virtual std::unique_ptr<WorkerWorkBehaviour> Copy() const = 0;

    void Initialize(Bot& runner) override;
    bool IsWaiting() const override { return true; }

protected:
    explicit WorkerWorkBehaviour(float goIdleTime) : goIdleTime(goIdleTime) {}
    WorkerWorkBehaviour(const WorkerWorkBehaviour& original);

    /// For each frame with work to do. True once it is time to take it.
    bool CountDownToWork();
    /// For each frame without.
    void CountDownToStroll();
    /// Bins what the worker carries before it counts down.
    void Waiting();

private:
    engine::Ref<WorkerStation> workerStation;
    float checkForWorkTime = 1;  ///< Seconds for which there must be work before it is taken.
    float goIdleTime;            ///< Seconds without work before a stroll.

    float workCooldown = 0;
    float idleCooldown = 0;
};

/// Serves the jobs of one bay's cars, but not a VIP's.
class WorkerMechanicBehaviour : public WorkerWorkBehaviour {
public:
    static void Describe(engine::Type<WorkerMechanicBehaviour>& type);

    WorkerMechanicBehaviour() : WorkerWorkBehaviour(DefaultGoIdleTime) {}
    std::unique_ptr<WorkerWorkBehaviour> Copy() const override;

    void OnUpdate() override;
    bool IsWorkAvailable() const { return static_cast<bool>(AvailableJob()); }

protected:
    virtual void IdleWait() { Waiting(); }
    virtual void AssignWork();

    engine::Ref<CarPitStopSequence> AvailableJob() const;
    /// False from the moment the bay's car is served or has gone until the next one is in.
    bool HasCar() const;
    /// Takes an item to its machine. If a finished product of any kind has been left in there, the worker takes that
    /// out first.
    void FeedMachine(ResourceType item);

private:
    static constexpr float DefaultGoIdleTime = 10;

    /// A flat battery goes to the charger before anything else. True when the worker has been handed on.
    bool SpecialItemCheck();

    engine::Ref<Pitstop> assignedPitStop;
};

/// A mechanic who takes the part that comes off a car through the tuning table and the painter, and fits it again.
/// It serves only holds and deliveries of tuning parts, and bins an old part only once its car has gone.
class WorkerTuningBehaviour : public WorkerMechanicBehaviour {
public:
    std::unique_ptr<WorkerWorkBehaviour> Copy() const override;

private:
    void IdleWait() override;
    void AssignWork() override;

    void AssignDelivery(GenericResourceInteractSequence& job);
    void ConvertPart(ResourceType oldPart);
    static void CollectPart(Worker& tuner, ResourceType oldPart);
    static void ResumeWork(Worker& tuner);
};

/// Keeps one storage stocked: from another storage, or else by feeding the converter or the bench that makes its kind.
class WorkerStandFiller : public WorkerWorkBehaviour {
public:
    static void Describe(engine::Type<WorkerStandFiller>& type);

    WorkerStandFiller() : WorkerWorkBehaviour(DefaultGoIdleTime) {}
    std::unique_ptr<WorkerWorkBehaviour> Copy() const override;

    void OnUpdate() override;
    bool IsFull() const;

private:
    static constexpr float DefaultGoIdleTime = 3;

    ResourceType Kind() const;
    bool HasResources() const;
    void DeliverResources();
    void GetResources();
    /// False when there is nothing to feed it with.
    bool FeedConverter(ResourceConverter& converter);

    engine::Ref<ResourceStorage> assignedStorage;  ///< Where it fetches from, while that holds anything.
    engine::Ref<ResourceStorage> depositStorage;
    engine::Ref<ResourceCraftingStation> craftingStation;  ///< Without one, whichever in the zone makes the kind.
};
