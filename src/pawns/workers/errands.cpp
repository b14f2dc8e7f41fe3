/*
 * Runs the short errands of a worker, each as its current behaviour. An errand picks a target when
 * it is initialized, walks there, and then lets stack events and a check on each update tell it
 * when to end. Ending runs the stored callback, which puts the next behaviour in place. An errand
 * that cannot go on as things stand hands the worker to another with the same callback, so a chain
 * such as fetch, bin and put back still reports once, to whoever began it.
 */
#include "pawns/workers/errands.h"

#include <algorithm>
#include <ranges>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/car_sequence_interactable.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/workers/worker.h"
#include "world/holders/resource_storage.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/items/resource_pickup.h"
#include "world/production/crafting_station.h"
#include "world/spawning/resource_interactable_spawner.h"
#include "world/spawning/resource_spawner.h"

using engine::Callback;
using engine::Ref;

// The worker halts before the callback runs, because the callback installs the next behaviour, and
// a halt after it could cancel the walk which that one has just begun.
void WorkerErrand::OnCompleted() {
    if (!onCompleted) return;
    Halt();
    onCompleted();
}

WorkerGetResources::WorkerGetResources(ResourceType type, int amount, Callback<> onComplete, const Details& details)
    : WorkerErrand(std::move(onComplete)),
      type(type),
      amount(amount),
      details(details),
      isForCar(details.carInteractable) {}

void WorkerGetResources::Initialize(Bot& runner) {
    WorkerErrand::Initialize(runner);
    if (amount <= 0) return OnCompleted();
    // The source must be known before the stack is judged, since the room check needs the data of
    // the item to be fetched.
    FindSource();
    // Junk goes first. New goods stay in hand while there is room beside them, as they may have nowhere to go.
    const bool inTheWay = Stack().ContainsTrash() || !itemData || !Stack().HasRoomFor(itemData);
    if (!Stack().IsEmpty() && !Stack().ContainsItemType(type) && inTheWay) return HandTo<WorkerGoToTrash>(onCompleted);
    if (!Stack().CanPickupItem(itemData)) return OnCompleted();
    // Listening starts before the walk, so an item picked up on the way counts towards the amount
    // too.
    ListenForEnd();
    WalkTo(details.storage ? details.storage->WithdrawInteractable()->NavPoint() : interactableSpawner->NavPoint());
}

// Tries the given storage, then one in the zone, then a spawner. The zone search falls back to an
// empty storage when all are empty, so a spawner is used only if no storage suits or the given one
// is inactive.
void WorkerGetResources::FindSource() {
    Ref<ResourceStorage>& storage = details.storage;
    if (!storage) storage = worker->GetResourceStorageNonEmpty(type, StoragePermissions::Withdraw, details.mechanic);
    if (storage && storage->Object().IsActive()) {
        itemData = storage->GetResourceDataByType(type);
        return;
    }
    // Cleared because the walk and the empty timer both take a set storage to mean that the
    // storage is the source.
    storage = nullptr;
    interactableSpawner = worker->GetInteractableSpawnerByType(type);
    if (interactableSpawner) itemData = interactableSpawner->Spawner()->Data();
}

void WorkerGetResources::ListenForEnd() {
    const auto end = [this] { OnCompleted(); };
    if (const auto part = details.carInteractable) {
        part->Sequence()->onComplete.Add(this, end);
        part->onCompleted.Add(this, end);
    }
    if (details.craftingStage) details.craftingStage->onCompleted.Add(this, end);
    Stack().OnItemAdded().Add(this, &WorkerGetResources::OnPickedItem);
}

void WorkerGetResources::OnUpdate() {
    // The reference turns null when the car part is gone, which looks the same as a fetch that
    // never had one. The flag saved at construction tells the two apart.
    const bool carHasLeft = isForCar && !details.carInteractable;
    if (carHasLeft) return OnCompleted();
    // Time spent walking does not count as waiting.
    if (worker->IsStopped()) EmptyTimer();
}

void WorkerGetResources::OnPickedItem() {
    // With heavy items a stack can have room to spare, and yet none for another.
    const bool isFull = Stack().IsFull() || Stack().GetAvailableCarryWeight() < itemData->Weight();
    // Each added item lowers the amount, whatever its type. With an amount of 2, the first leaves
    // 1 and the second ends the errand, unless the stack is full sooner.
    if (isFull || --amount <= 0) OnCompleted();
}

void WorkerGetResources::EmptyTimer() {
    const bool isEmpty = details.storage ? details.storage->IsEmpty() : !interactableSpawner->Active();
    // Only an unbroken wait counts. At half a second a frame, the sixth empty frame in a row
    // brings 3 down to 0. A refill after four sets the 1 that is left back to 3.
    emptyStorageTimer = isEmpty ? emptyStorageTimer - engine::Time::Delta() : EmptyStorageWaitTime;
    if (emptyStorageTimer <= 0) OnCompleted();
}

WorkerDepositStorage::WorkerDepositStorage(ResourceType type, Ref<ResourceStorage> storage, Callback<> onCompleted)
    : WorkerErrand(std::move(onCompleted)), type(type), targetStorage(storage) {}

void WorkerDepositStorage::Initialize(Bot& runner) {
    WorkerErrand::Initialize(runner);
    if (!targetStorage) targetStorage = worker->GetResourceStorageEmpty(type, StoragePermissions::Deposit, false);
    // The zone search may return a storage that is not empty, or even full, so fullness is checked
    // here as well.
    if (!targetStorage || !targetStorage->DepositInteractable() || targetStorage->IsFull()) return OnCompleted();

    Stack().OnItemRemoved().Add(this, &WorkerDepositStorage::OnDeposited);
    WalkTo(targetStorage->DepositInteractable()->NavPoint());
}

void WorkerDepositStorage::OnUpdate() {
    // Others may fill the storage during the walk. What is left then stays in hand for the next
    // behaviour to deal with.
    if (targetStorage->IsFull()) OnCompleted();
}

void WorkerDepositStorage::OnDeposited() {
    if (!Stack().ContainsItemType(type)) OnCompleted();
}

void WorkerGoToTrash::Initialize(Bot& runner) {
    WorkerErrand::Initialize(runner);
    // With nothing for the bin the walk is skipped, and the rest is dealt with at once.
    Stack().ContainsTrash() ? WalkTo(worker->GetTrashPoint()) : OnReachedTrash();
}

void WorkerGoToTrash::OnReachedTrash() {
    Stack().IsEmpty() ? OnCompleted() : HandTo<WorkerPutBack>(onCompleted);
}

// False for a pawn that is no bot, for a bot on another errand, and for one whose current target
// is a different storage.
bool WorkerPutBack::IsPuttingBack(const Pawn& pawn, const ResourceStorage& storage) {
    const auto* const bot = pawn.As<Bot>();
    const auto errand = bot ? bot->CurrentBehaviour().As<WorkerPutBack>() : nullptr;
    return errand && errand->storage.Get() == &storage;
}

void WorkerPutBack::Initialize(Bot& runner) {
    WorkerErrand::Initialize(runner);
    Stack().OnItemRemoved().Add(this, &WorkerPutBack::GoOn);
    GoOn();
}

// A storage can fill up, close or vanish while the worker is on its way, so the choice is tested
// on each update. The null test comes first because the lambda dereferences the storage.
void WorkerPutBack::OnUpdate() {
    const auto takes = [this](const auto& item) { return Takes(*storage, *item); };
    if (!storage || !std::ranges::any_of(Stack().Items(), takes)) GoOn();
}

void WorkerPutBack::GoOn() {
    const Ref<ResourceStorage> next = FindStorage();
    if (!next) return OnCompleted();
    // Keeping the same target must not start the walk again.
    if (next == storage) return;
    storage = next;
    // A machine's withdraw zone closes once its product has been taken.
    const auto zone = storage->DepositInteractable() ? storage->DepositInteractable() : storage->WithdrawInteractable();
    WalkTo(zone->NavPoint());
}

// Stays with the current storage while it takes anything in hand, so the worker does not turn back
// halfway. Otherwise it goes from the top of the stack down, trying for each item its source, then
// storages with a withdraw zone, then those with a deposit zone. With A below B, A is considered
// only if nothing takes B.
Ref<ResourceStorage> WorkerPutBack::FindStorage() const {
    if (storage && storage->Object().IsActive()) {
        for (const auto& item : Stack().Items()) {
            if (Takes(*storage, *item)) return storage;
        }
    }
    for (const auto& item : Stack().Items() | std::views::reverse) {
        const auto source = item->TakenFrom().As<ResourceStorage>();
        if (source && Takes(*source, *item)) return source;
        for (const auto& other : worker->GetResourceStoragesByType(item->Type(), StoragePermissions::Withdraw, false)) {
            if (Takes(*other, *item)) return other;
        }
        for (const auto& other : worker->GetResourceStoragesByType(item->Type(), StoragePermissions::Deposit, false)) {
            if (Takes(*other, *item)) return other;
        }
    }
    return {};
}

bool WorkerPutBack::Takes(const ResourceStorage& target, const ResourcePickup& item) {
    const bool reachable = target.WithdrawInteractable() || target.DepositInteractable();
    if (!reachable || !target.Object().IsActive()) return false;
    if (target.IsMachine()) {
        // It gets back only its own, and only while it stands open and empty.
        return item.TakenFrom().Get() == &target && target.DepositInteractable()->Object().IsActive() &&
               !target.IsFull() && target.TakesBack(item);
    }
    if (!target.ResourceTypeSupported(item.Type())) return false;
    // As `TakeBack` allows.
    return item.TakenFrom().Get() == &target || !target.IsFull();
}

WorkerResourceCrafting::WorkerResourceCrafting(ResourceType type, Callback<> onCompleted,
                                               Ref<ResourceCraftingStation> craftingStation)
    : WorkerErrand(std::move(onCompleted)), type(type), craftingStation(craftingStation) {}

void WorkerResourceCrafting::Initialize(Bot& runner) {
    WorkerErrand::Initialize(runner);
    if (!craftingStation) craftingStation = worker->GetCraftingStationByType(type);
    // Only the hopeless case ends here. Whether to walk or fetch is decided on the first update.
    if (!TakesParts()) OnCompleted();
}

void WorkerResourceCrafting::OnUpdate() {
    // The order matters: looking for a requirement dereferences the station and its progress,
    // which the first test has shown to exist.
    const RequiredResource* const required = TakesParts() ? GetRequiredResource() : nullptr;
    if (!required) return OnCompleted();

    if (Stack().ContainsItemType(required->Type())) {
        // The stored point doubles as a mark that the walk has begun, so that it is not ordered
        // again on each update.
        if (targetNavPoint) return;
        targetNavPoint = craftingStation->NavPoint();
        WalkTo(targetNavPoint);
    } else if (!Stack().ContainsTrash()) {
        // New goods for another stage stay in hand, and the fetch goes on beside them while there is room.
        HandTo<WorkerGetResources>(required->Type(), required->RemainingAmountCurrent(), onCompleted,
                                   WorkerGetResources::Details{.craftingStage = &craftingStation->GetCurrentStage()});
    } else {
        HandTo<WorkerGoToTrash>(onCompleted);
    }
}

bool WorkerResourceCrafting::TakesParts() const {
    return craftingStation && craftingStation->Object().IsActive() && craftingStation->Progress() &&
           !craftingStation->Progress()->Completed() && craftingStation->InteractionAvailable();
}

// Returns the first unfinished requirement, so parts are brought in the order of the stage's list.
// If the first of three is complete, the second is returned. Call it only after `TakesParts` has
// held.
const RequiredResource* WorkerResourceCrafting::GetRequiredResource() const {
    for (const RequiredResource& counter : *craftingStation->Progress()->CurrentStageProgress()) {
        if (!counter.Completed()) return &counter;
    }
    return nullptr;
}
