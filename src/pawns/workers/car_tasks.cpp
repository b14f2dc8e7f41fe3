/*
 * Works a car job as a small state machine that is advanced on every update. The shared base ends
 * the task when the job is over and otherwise calls Work, which picks a target, checks the stack
 * and walks there, waits for completion and then clears the target for the next update. A missing
 * part or a full stack hands the worker to another errand with the way back to its station, so
 * progress is read from the car and not kept in the task.
 */
#include "pawns/workers/car_tasks.h"

#include "cars/jobs/delivery.h"
#include "cars/jobs/painting.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "cars/pitstop/car_pit_stop.h"
#include "engine/scene/roster.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "pawns/workers/car_parts.h"
#include "pawns/workers/errands.h"
#include "pawns/workers/worker.h"
#include "pawns/workers/worker_actions.h"
#include "world/holders/resource_storage.h"
#include "world/items/resource_pickup.h"
#include "world/staff/worker_station.h"

using engine::Ref;

void WorkerCarTask::OnUpdate() {
    // The job is tested for null first, as the two calls after it go through the reference.
    const bool isOver = !job || job->Completed() || job->GetCarPitStop()->Completed();
    isOver ? OnInteractablesCompleted() : Work();
}

void WorkerCarTask::OnInteractablesCompleted() const {
    worker->Station()->SetWorkBehaviour();
}

// False means that the worker has been handed on, so a caller must not send it walking. Trash is
// dealt with before any fetch. For a missing TunedSpoiler, OldPartOf gives OldSpoiler: if both are
// lost, one OldSpoiler is fetched whatever the amount, and otherwise the tuned part itself. A kind
// without an old part goes straight to the ordinary fetch.
bool WorkerCarTask::CheckForResources(CarSequenceInteractable& part, ResourceType type, int amount) const {
    if (Stack().ContainsItemType(type)) return true;
    // Fetching makes room as it needs to.
    if (Stack().ContainsTrash()) {
        EmptyStack();
    } else if (const auto oldPart = OldPartOf(type); oldPart && IsLost(*oldPart, type)) {
        // The racks of spares are for this, and may be closed to mechanics so that a tuner collects from its table.
        HandTo<WorkerGetResources>(*oldPart, 1, BackToStation(), WorkerGetResources::Details{.carInteractable = part});
    } else {
        HandTo<WorkerGetResources>(type, amount, BackToStation(),
                                   WorkerGetResources::Details{.carInteractable = part, .mechanic = true});
    }
    return false;
}

// Both kinds are looked for, because the part may be at either end of its conversion: a CarBattery
// in a machine and a CarBattery_Charged on someone's stack both mean that it is not lost.
bool WorkerCarTask::IsLost(ResourceType oldPart, ResourceType newPart) const {
    const auto carries = [&](const PawnStackInventory& stack) {
        return stack.ContainsItemType(oldPart) || stack.ContainsItemType(newPart);
    };
    for (const Pawn& pawn : engine::InWorld<Pawn>()) {
        if (pawn.Inventory() && carries(*pawn.Inventory())) return false;
    }
    // One that fell where the player stood, for want of room, is picked up once there is room.
    for (const ResourcePickup& item : engine::InWorld<ResourcePickup>()) {
        if (item.Loose() && (item.Type() == oldPart || item.Type() == newPart)) return false;
    }
    // A rack takes nothing in, so whatever takes a deposit of either is a machine at work on it.
    for (const ResourceType kind : {oldPart, newPart}) {
        for (const auto& machine : worker->GetResourceStoragesByType(kind, StoragePermissions::Deposit, false)) {
            if (!machine->GetResourcesByType(oldPart).empty() || !machine->GetResourcesByType(newPart).empty())
                return false;
        }
    }
    return true;
}

void WorkerCarTask::WalkToPart(CarSequenceInteractable& part) {
    // Subscribes before walking, so that work which starts on arrival is not missed.
    part.OnSequenceStarted.Add(this, [this] { worker->StopMovement(true); });
    WalkTo(part.NavPoint());
}

WorkerGenericCar::WorkerGenericCar(Ref<GenericResourceInteractSequence> sequence)
    : WorkerCarTask(sequence), sequence(sequence) {}

void WorkerGenericCar::Work() {
    if (!target) return FindTargetInteractable();
    if (target->Completed()) {
        target = nullptr;
        worker->StopMovement(true);
    } else {
        // Called for its side effect: when the stack runs out before the part is complete, this
        // sends the worker for more.
        CarriesPartsFor(*target);
    }
}

void WorkerGenericCar::FindTargetInteractable() {
    target = sequence->GetIncompleteInteractable();
    if (!target) return OnInteractablesCompleted();
    if (CarriesPartsFor(*target)) WalkToPart(*target);
}

bool WorkerGenericCar::CarriesPartsFor(GenericResourceInteractable& part) const {
    return CheckForResources(part, part.GetResourceType(), part.AmountLeft());
}

WorkerGenericTimeCar::WorkerGenericTimeCar(Ref<CarTimeSequence> sequence)
    : WorkerCarTask(sequence), sequence(sequence) {}

void WorkerGenericTimeCar::Work() {
    if (!target) return FindTargetInteractable();
    if (target->Completed()) {
        target = nullptr;
        worker->StopMovement(true);
    } else if (target->DisableWhenCarry() && !target->NeedsResource() && !Stack().IsEmpty()) {
        EmptyStack();
    }
}

void WorkerGenericTimeCar::FindTargetInteractable() {
    target = sequence->GetIncompleteInteractable();
    if (!target) return OnInteractablesCompleted();
    // The order matters: the resource type is dereferenced only for a hold that needs one.
    if (!target->NeedsResource() || CheckForResources(*target, *target->TakeResourceType(), 1)) WalkToPart(*target);
}

WorkerPainting::WorkerPainting(Ref<CarPaintingSequence> sequence) : WorkerCarTask(sequence), sequence(sequence) {}

void WorkerPainting::Work() {
    target ? CheckTarget() : FindTarget();
}

void WorkerPainting::FindTarget() {
    target = sequence->GetIncompleteInteractable();
    // The sector belongs to the previous target, so the pointer must not outlive the change.
    targetSector = nullptr;
    if (!target) return OnInteractablesCompleted();
    // A painting that someone has begun and left needs no second can.
    if (target->ResourceTaken() || CheckForResources(*target, target->RequiredType(), 1)) WalkTo(target->NavPoint());
}

void WorkerPainting::CheckTarget() {
    if (target->Completed()) {
        target = nullptr;
    } else if (target->ResourceTaken()) {
        Paint();
    } else {
        // The can is not in use yet, so this makes sure that the worker still has it and fetches
        // another if not.
        CheckForResources(*target, target->RequiredType(), 1);
    }
}

// Takes one step per update: choose a sector and set a path to it, keep nudging the worker until
// the sector is completed, then stop and clear it. With no sector left it waits for the target
// itself to complete.
void WorkerPainting::Paint() {
    if (!Stack().IsEmpty()) return EmptyStack();
    // Only at the nav point can it take over from another painter.
    if (!target->IsServing(*worker)) return;

    const auto pointOf = [this](const PaintSector& sector) {
        const engine::Vec3 point =
            target->Object().Position() + sector.sectorPointMiddleVector * CarPaintingInteractable::RingRadius;
        // Takes the worker's own height, so that the path to the ring around the car stays level.
        return engine::Vec3{point.x, worker->Object().Position().y, point.z};
    };
    if (!targetSector) {
        targetSector = target->GetIncompletedSector();
        if (targetSector) worker->Pathfinder()->SetPoint(worker->Object().Position(), pointOf(*targetSector));
    } else if (targetSector->completed) {
        worker->StopMovement(true);
        targetSector = nullptr;
    } else {
        // It may have "arrived" outside the sector.
        worker->StepToward(pointOf(*targetSector));
    }
}

WorkerTireReplace::WorkerTireReplace(Ref<CarTireChangeSequence> sequence)
    : WorkerCarTask(sequence), sequence(sequence) {}

void WorkerTireReplace::Initialize(Bot& runner) {
    WorkerCarTask::Initialize(runner);
    // Takes the first step at once instead of waiting for the next update.
    OnUpdate();
}

void WorkerTireReplace::Work() {
    if (currentTire && currentTire->Completed()) return ForgetTire();
    sequence->GetIncompletedTire() ? FindOldTires() : OnInteractablesCompleted();
}

// Removal goes on while any wheel still has an old tyre to pick up. A full stack is emptied
// between wheels, and the task resumes from what the car shows.
void WorkerTireReplace::FindOldTires() {
    const Ref<ChangableCarTire> tire = sequence->GetTireWithOldPickup();
    if (!tire) return OnOldTiresRemoved();

    if (currentTire) {
        if (!currentTire->CanTakeOldTire()) ForgetTire();
    } else if (Stack().IsFull()) {
        EmptyStack();
    } else {
        WalkToTire(*tire, tire->onOldTireRemoveStart, tire->onOldTireRemoveComplete);
    }
}

void WorkerTireReplace::OnOldTiresRemoved() {
    // Old tyres have to leave the stack before new ones are fetched.
    Stack().ContainsItemType(ResourceType::OldTire) ? EmptyStack() : FindIncompletedTires();
}

void WorkerTireReplace::FindIncompletedTires() {
    // Work has just found an incomplete tyre in this same update, so there is one to use here.
    const Ref<ChangableCarTire> tire = currentTire ? currentTire : sequence->GetIncompletedTire();
    if (tire->Confirmed()) return;

    if (!Stack().ContainsItemType(tire->NewTireType())) {
        // Asks for enough for all the wheels that are left: with four to do it requests four, and
        // if two of them get fitted, the next request is for two.
        HandTo<WorkerGetResources>(tire->NewTireType(), sequence->GetIncompletedTireCount(), BackToStation(),
                                   WorkerGetResources::Details{.carInteractable = sequence->GetIncompletedTire()});
    } else if (!currentTire && sequence->NewTireStageReady(tire->NewTireType())) {
        WalkToTire(*tire, tire->onNewTirePlaceStart, tire->onNewTirePlaceComplete);
    }
}

void WorkerTireReplace::WalkToTire(ChangableCarTire& tire, TireEvent& started, TireEvent& completed) {
    // Set before the subscriptions and the walk, because the handlers may call ForgetTire, which
    // dereferences it.
    currentTire = tire;
    started.Add(this, &WorkerTireReplace::OnCurrentTireSequenceStarted);
    completed.Add(this, [this](Ref<Pawn>) { ForgetTire(); });
    // A wheel heeds only an arrival, and the worker may be standing at this one already.
    worker->Actions().As<BotWorkerActions>()->LetGo();
    WalkTo(tire.NavPoint());
}

void WorkerTireReplace::OnCurrentTireSequenceStarted(Ref<Pawn> pawn) {
    // When the player starts on this wheel the worker gives it up, and the next update looks for
    // another.
    pawn && pawn->IsPlayer() ? ForgetTire() : worker->StopMovement(true);
}

// Needs a current tyre: the direct calls check for one, and the handlers are subscribed only while
// there is one. It unsubscribes from all four events, since nothing records whether removal or
// fitting was under way.
void WorkerTireReplace::ForgetTire() {
    ChangableCarTire& tire = *std::exchange(currentTire, {});
    for (TireEvent* event : {&tire.onOldTireRemoveStart, &tire.onOldTireRemoveComplete, &tire.onNewTirePlaceStart,
                             &tire.onNewTirePlaceComplete}) {
        event->Remove(engine::Owner(this));
    }
    worker->StopMovement(false);
}
