#pragma once
#include "pawns/workers/worker_behaviour.h"
#include "world/resources/resource_type.h"

class CarSequenceInteractable;
class Pawn;
class RequiredResource;
class ResourceCraftingStation;
class ResourceData;
class ResourceInteractableSpawner;
class ResourcePickup;
class ResourceStorage;
struct CraftingStage;

/// A short task that ends by calling back. It only chooses, walks and waits: items move by the worker's touch.
/// With nothing to do it ends at once, inside `Bot::SetBehaviour`.
class WorkerErrand : public WorkerBehaviour {
protected:
    /// The callback must replace the behaviour, and must not belong to the one that this replaces.
    explicit WorkerErrand(engine::Callback<> onCompleted) : onCompleted(std::move(onCompleted)) {}

    void OnCompleted();

    engine::Callback<> onCompleted;
};

/// Fetches items of one kind, from a storage or else from a spawner. A stack of other things is binned instead.
class WorkerGetResources : public WorkerErrand {
public:
    struct Details {
        /// What the items are for. The fetch ends when someone else has finished that.
        engine::Ref<CarSequenceInteractable> carInteractable = {};
        CraftingStage* craftingStage = nullptr;  ///< Read only when the fetch is installed.

        engine::Ref<ResourceStorage> storage = {};  ///< Without one, the worker looks in its zone,
        bool mechanic = false;                      ///< and with this only where mechanics are allowed.
    };

    WorkerGetResources(ResourceType type, int amount, engine::Callback<> onComplete, const Details& details);

    void Initialize(Bot& runner) override;
    void OnUpdate() override;

private:
    /// Seconds for which a worker waits at an empty source.
    static constexpr float EmptyStorageWaitTime = 3;

    void FindSource();
    void ListenForEnd();
    void OnPickedItem();
    void EmptyTimer();

    ResourceType type;
    int amount;
    Details details;
    bool isForCar;
    engine::Ref<ResourceInteractableSpawner> interactableSpawner;
    engine::Asset<ResourceData> itemData;
    float emptyStorageTimer = EmptyStorageWaitTime;
};

/// Puts items of one kind into a storage, until the worker has none left or the storage is full.
class WorkerDepositStorage : public WorkerErrand {
public:
    /// Without a storage, it takes one in the worker's zone: an empty one if it can.
    WorkerDepositStorage(ResourceType type, engine::Ref<ResourceStorage> storage, engine::Callback<> onCompleted);

    void Initialize(Bot& runner) override;
    void OnUpdate() override;

private:
    void OnDeposited();

    ResourceType type;
    engine::Ref<ResourceStorage> targetStorage;
};

/// Empties the stack: what may be binned into the zone's bin, and then the rest back where it came from. In a zone
/// without a bin, a stack with anything to bin never ends it.
class WorkerGoToTrash : public WorkerErrand {
public:
    explicit WorkerGoToTrash(engine::Callback<> onCompleted) : WorkerErrand(std::move(onCompleted)) {}

    void Initialize(Bot& runner) override;
    /// The bin calls this once it has taken all it will.
    void OnReachedTrash();
};

/// Takes each item back to the storage it came from, or else to one that stocks its kind, one storage at a time. A
/// machine's product goes back only into that very machine, while it is idle and will take it. What nothing will
/// take stays on the stack: a worker never drops anything.
class WorkerPutBack : public WorkerErrand {
public:
    explicit WorkerPutBack(engine::Callback<> onCompleted) : WorkerErrand(std::move(onCompleted)) {}

    /// Whether the pawn is on its way to put something back into the storage. It gives to either of its zones, since
    /// a rack only has one to take from.
    static bool IsPuttingBack(const Pawn& pawn, const ResourceStorage& storage);

    void Initialize(Bot& runner) override;
    void OnUpdate() override;

private:
    /// Null when no storage will take anything that the worker carries.
    engine::Ref<ResourceStorage> FindStorage() const;
    static bool Takes(const ResourceStorage& storage, const ResourcePickup& item);
    void GoOn();

    engine::Ref<ResourceStorage> storage;
};

/// Takes the next step in feeding a bench: brings it what the worker carries, or fetches what it lacks.
class WorkerResourceCrafting : public WorkerErrand {
public:
    /// Without a station, it takes the one in the worker's zone that produces `type`.
    WorkerResourceCrafting(ResourceType type, engine::Callback<> onCompleted,
                           engine::Ref<ResourceCraftingStation> craftingStation);

    void Initialize(Bot& runner) override;
    void OnUpdate() override;

private:
    bool TakesParts() const;
    /// Null when everything is at least on its way.
    const RequiredResource* GetRequiredResource() const;

    ResourceType type;
    engine::Ref<ResourceCraftingStation> craftingStation;
    engine::Ref<NavMesh::NavPoint> targetNavPoint;
};
