#include "pawns/workers/work_behaviours.h"

#include <algorithm>
#include <array>

#include "cars/jobs/automatic.h"
#include "cars/jobs/delivery.h"
#include "cars/jobs/painting.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/workers/car_parts.h"
#include "pawns/workers/car_tasks.h"
#include "pawns/workers/errands.h"
#include "pawns/workers/worker.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/production/crafting_station.h"
#include "world/production/resource_converter.h"
#include "world/staff/worker_station.h"

using engine::Ref;
using FetchDetails = WorkerGetResources::Details;

namespace {

/// Seconds for which a tuner waits at the table before it goes round to collect the part.
constexpr float ConversionWait = 3.5f;

/// True when nothing was left of it.
bool CountDown(float& seconds) {
    if (seconds <= 0) return true;
    seconds -= engine::Time::Delta();
    return false;
}

}  // namespace

void WorkerWorkBehaviour::Describe(engine::Type<WorkerWorkBehaviour>& type) {
    type.Field("workerStation", &WorkerWorkBehaviour::workerStation)
        .Field("checkForWorkTime", &WorkerWorkBehaviour::checkForWorkTime)
        .Field("goIdleTime", &WorkerWorkBehaviour::goIdleTime);
}

WorkerWorkBehaviour::WorkerWorkBehaviour(const WorkerWorkBehaviour& original)
    : WorkerBehaviour(),
      workerStation(original.workerStation),
      checkForWorkTime(original.checkForWorkTime),
      goIdleTime(original.goIdleTime) {}

void WorkerWorkBehaviour::Initialize(Bot& runner) {
    WorkerBehaviour::Initialize(runner);
    workCooldown = checkForWorkTime;
    idleCooldown = goIdleTime;
    Halt();
}

bool WorkerWorkBehaviour::CountDownToWork() {
    return CountDown(workCooldown);
}

void WorkerWorkBehaviour::CountDownToStroll() {
    if (CountDown(idleCooldown) && !workerStation->SetRandomIdlePoint()) idleCooldown = goIdleTime;
}

void WorkerWorkBehaviour::Waiting() {
    Stack().IsEmpty() ? CountDownToStroll() : EmptyStack();
}

void WorkerMechanicBehaviour::Describe(engine::Type<WorkerMechanicBehaviour>& type) {
    type.Base<WorkerWorkBehaviour>().Field("assignedPitStop", &WorkerMechanicBehaviour::assignedPitStop);
}

std::unique_ptr<WorkerWorkBehaviour> WorkerMechanicBehaviour::Copy() const {
    return std::make_unique<WorkerMechanicBehaviour>(*this);
}

void WorkerMechanicBehaviour::OnUpdate() {
    if (SpecialItemCheck()) return;
    if (!IsWorkAvailable()) return IdleWait();
    if (CountDownToWork()) AssignWork();
}

bool WorkerMechanicBehaviour::SpecialItemCheck() {
    if (!Stack().ContainsItemType(ResourceType::CarBattery)) return false;
    FeedMachine(ResourceType::CarBattery);
    return true;
}

void WorkerMechanicBehaviour::FeedMachine(ResourceType item) {
    const Ref<ResourceStorage> machine = worker->GetResourceStorageEmpty(item, StoragePermissions::Deposit, false);
    const Ref<ResourcePickup> left = machine && machine->IsFull() ? machine->GetLastItem() : nullptr;
    // Whatever it has finished, of any kind, keeps the next item out.
    if (!left || !machine->WithdrawInteractable()->Object().IsActive()) {
        HandTo<WorkerDepositStorage>(item, machine, BackToStation());
    } else if (Stack().GetAvailableCarryWeight() < left->Data()->Weight()) {
        EmptyStack();
    } else {
        HandTo<WorkerGetResources>(item, 1, BackToStation(), FetchDetails{.storage = machine});
    }
}

Ref<CarPitStopSequence> WorkerMechanicBehaviour::AvailableJob() const {
    const Ref<PitStopOrder> order = assignedPitStop->Order();
    if (!order || order->Completed()) return {};
    // An order outlives its car by a moment.
    const Ref<CarPitStop> car = order->GetCarPitStop();
    if (!car || car->Completed() || car->IsAdCar()) return {};
    const Ref<CarPitStopSequence> job = car->CurrentCarSequence();
    return job.As<CarGenericAutomaticTimeSequence>() ? nullptr : job;
}

bool WorkerMechanicBehaviour::HasCar() const {
    const Ref<PitStopOrder> order = assignedPitStop->Order();
    const Ref<CarPitStop> car = order ? order->GetCarPitStop() : Ref<CarPitStop>{};
    return car && !car->Completed();
}

void WorkerMechanicBehaviour::AssignWork() {
    const Ref<CarPitStopSequence> job = AvailableJob();
    if (const auto tires = job.As<CarTireChangeSequence>()) return HandTo<WorkerTireReplace>(tires);
    if (const auto delivery = job.As<GenericResourceInteractSequence>()) return HandTo<WorkerGenericCar>(delivery);
    if (const auto hold = job.As<CarTimeSequence>()) return HandTo<WorkerGenericTimeCar>(hold);
    if (const auto painting = job.As<CarPaintingSequence>()) return HandTo<WorkerPainting>(painting);
}

std::unique_ptr<WorkerWorkBehaviour> WorkerTuningBehaviour::Copy() const {
    return std::make_unique<WorkerTuningBehaviour>(*this);
}

void WorkerTuningBehaviour::IdleWait() {
    // Between the jobs of one car an old part is that car's, and no spare replaces it. Once the car has gone, it
    // is junk, and would keep the table's product out of the tuner's hands.
    HasCar() || !Stack().ContainsTrash() ? CountDownToStroll() : EmptyStack();
}

void WorkerTuningBehaviour::AssignWork() {
    const Ref<CarPitStopSequence> job = AvailableJob();
    if (const auto hold = job.As<CarTimeSequence>()) {
        // A car takes no part from hands with an unpainted one at the bottom, and the painter takes from the top: what
        // the car hands over must not bury it, or it would be carried round the painter for good.
        const auto& items = Stack().Items();
        if (!items.empty() && std::ranges::count(TunedParts, items.front()->Type()) > 0 && !items.front()->Ready())
            return FeedMachine(items.front()->Type());
        return HandTo<WorkerGenericTimeCar>(hold);
    }
    if (const auto delivery = job.As<GenericResourceInteractSequence>()) AssignDelivery(*delivery);
}

void WorkerTuningBehaviour::AssignDelivery(GenericResourceInteractSequence& job) {
    if (Stack().IsEmpty()) return HandTo<WorkerGenericCar>(job);

    // A painted part left over from a car that the player served goes into this one, and its own old part is junk
    // once it has gone. Tuning that too would leave one over for good, and one more with every car so served. The car
    // takes nothing from hands with an unpainted part at the bottom, so that one goes to the painter first, below.
    const Ref<GenericResourceInteractable> fitting = job.GetIncompleteInteractable();
    const auto& items = Stack().Items();
    const auto painted = [&](const Ref<ResourcePickup>& item) {
        return fitting && item->Type() == fitting->GetResourceType() && item->Ready();
    };
    if (items.front()->Ready() && std::ranges::any_of(items, painted)) return HandTo<WorkerGenericCar>(job);

    // A car's own part goes to the table before anything else in hand is seen to.
    for (const ResourceType oldPart : OldParts) {
        if (Stack().ContainsItemType(oldPart)) return ConvertPart(oldPart);
    }
    const ResourcePickup& part = *Stack().Items().front();
    if (std::ranges::count(TunedParts, part.Type()) == 0) return;
    part.Ready() ? HandTo<WorkerGenericCar>(job) : FeedMachine(part.Type());
}

void WorkerTuningBehaviour::ConvertPart(ResourceType oldPart) {
    Worker& tuner = *worker;
    const engine::Callback<> collect{tuner, [&tuner, oldPart] { CollectPart(tuner, oldPart); }};
    const engine::Callback<> wait{
        tuner, [&tuner, collect] { tuner.SetBehaviour(std::make_unique<BotWaitForSeconds>(ConversionWait, collect)); }};
    HandTo<WorkerDepositStorage>(oldPart, nullptr, wait);
}

void WorkerTuningBehaviour::CollectPart(Worker& tuner, ResourceType oldPart) {
    // The table is known by what it takes, so asking for the old part gets the tuned one.
    const engine::Callback<> resume{tuner, [&tuner] { ResumeWork(tuner); }};
    tuner.SetBehaviour(std::make_unique<WorkerGetResources>(oldPart, 1, resume, FetchDetails{.mechanic = true}));
}

void WorkerTuningBehaviour::ResumeWork(Worker& tuner) {
    tuner.Station()->SetWorkBehaviour();
    tuner.CurrentBehaviour().As<WorkerTuningBehaviour>()->AssignWork();
}

void WorkerStandFiller::Describe(engine::Type<WorkerStandFiller>& type) {
    type.Base<WorkerWorkBehaviour>()
        .Field("assignedStorage", &WorkerStandFiller::assignedStorage)
        .Field("depositStorage", &WorkerStandFiller::depositStorage)
        .Field("craftingStation", &WorkerStandFiller::craftingStation);
}

std::unique_ptr<WorkerWorkBehaviour> WorkerStandFiller::Copy() const {
    return std::make_unique<WorkerStandFiller>(*this);
}

void WorkerStandFiller::OnUpdate() {
    if (IsFull()) return Waiting();
    if (CountDownToWork()) HasResources() ? DeliverResources() : GetResources();
}

bool WorkerStandFiller::IsFull() const {
    return depositStorage->IsFull();
}

ResourceType WorkerStandFiller::Kind() const {
    return depositStorage->AllowedResources().at(0)->Type();
}

bool WorkerStandFiller::HasResources() const {
    return std::ranges::any_of(depositStorage->AllowedResources(),
                               [this](const auto& kind) { return Stack().ContainsItemType(kind->Type()); });
}

void WorkerStandFiller::DeliverResources() {
    HandTo<WorkerDepositStorage>(Kind(), depositStorage, BackToStation());
}

void WorkerStandFiller::GetResources() {
    if (assignedStorage && !assignedStorage->IsEmpty()) {
        return HandTo<WorkerGetResources>(Kind(), depositStorage->FreeSpaceLeft(), BackToStation(),
                                          FetchDetails{.storage = assignedStorage});
    }
    const Ref<ResourceConverter> converter = worker->GetResourceConverterByType(Kind());
    if (converter && converter->IsEmpty() && FeedConverter(*converter)) return;
    HandTo<WorkerResourceCrafting>(Kind(), BackToStation(), craftingStation);
}

bool WorkerStandFiller::FeedConverter(ResourceConverter& converter) {
    const ResourceType input = converter.GetConversionTo(Kind())->From()->Type();
    if (Stack().ContainsItemType(input)) {
        // The stack holds none of the stand's kind, so this ends with the first item that leaves it.
        HandTo<WorkerDepositStorage>(Kind(), converter, BackToStation());
        return true;
    }
    const auto source = worker->GetResourceStorageNonEmpty(input, StoragePermissions::Withdraw, false);
    if (!source || source->IsEmpty()) return false;
    HandTo<WorkerGetResources>(input, depositStorage->FreeSpaceLeft(), BackToStation(), FetchDetails{});
    return true;
}
