/*
 * Gives worker behaviours their shared steps: walking to a nav point, halting, and handing the
 * worker to a successor behaviour.
 */
#include "pawns/workers/worker_behaviour.h"

#include "pawns/bots/bot_pathfinder.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/workers/errands.h"
#include "pawns/workers/worker.h"
#include "world/staff/worker_station.h"

void WorkerBehaviour::Initialize(Bot& runner) {
    BotBehaviour::Initialize(runner);
    worker = bot.As<Worker>();
}

PawnStackInventory& WorkerBehaviour::Stack() const {
    return *worker->Inventory();
}

void WorkerBehaviour::WalkTo(engine::Ref<NavMesh::NavPoint> point) const {
    worker->Pathfinder()->SetPoint(point);
}

void WorkerBehaviour::Halt() const {
    worker->Pathfinder()->ClearPath();
    worker->StopMovement(true);
}

// The worker must have a station by now, since it is dereferenced here. The callback is bound to
// the station and not to this behaviour, so it still works after the behaviour has been replaced.
engine::Callback<> WorkerBehaviour::BackToStation() const {
    return {&*worker->Station(), &WorkerStation::SetWorkBehaviour};
}

void WorkerBehaviour::EmptyStack() const {
    HandTo<WorkerGoToTrash>(BackToStation());
}

void WorkerBehaviour::Replace(std::unique_ptr<BotBehaviour> next) const {
    worker->SetBehaviour(std::move(next));
}
