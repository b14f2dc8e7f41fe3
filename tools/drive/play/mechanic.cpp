/*
 * Chooses the next errand for the cars in the bays, or for a bay that is out of order. Serve
 * offers the turn to each car until one yields an errand; the kind of job decides the method,
 * which either works on the car or has the fetcher get what is lacking. No progress is stored
 * here, so a job is finished by repeated calls that each read the job and the stack anew.
 */
#include "drive/play/mechanic.h"

#include "cars/jobs/delivery.h"
#include "cars/jobs/painting.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/scene/scenes.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "world/items/resource_pickup.h"
#include "world/spawning/resource_interactable_spawner.h"

using engine::Ref;

namespace {

constexpr double WorkTime = 8;
/// How far from its bay a repair spot can be.
constexpr float RepairRange = 40;

int Carried(ResourceType type) {
    return Errands::Stack().GetResourceAmountByType(type);
}

}  // namespace

Mechanic::Mechanic(Errands& errands, Fetcher& fetcher)
    : errands(errands),
      fetcher(fetcher),
      bays(engine::FindAll<Pitstop>(engine::Inactive::Include)),
      holdSpots(engine::FindAll<GenericTimeInteractable>(engine::Inactive::Include)) {}

bool Mechanic::Serve() {
    std::vector<Ref<CarPitStop>> cars;
    for (const auto& bay : bays) {
        const auto car = bay->PitStopCar();
        if (car && car->CurrentCarSequence() && car->InteractionAvailable()) cars.push_back(car);
    }
    // Sorting by id keeps the order steady between calls, whichever bay a car is in: ids 12 and 7
    // are served as 7, then 12.
    std::ranges::sort(cars, {}, [](const auto& car) { return car->InstanceId(); });
    // Stops at the first car that yields an errand; a car with nothing to do passes the turn on.
    return std::ranges::any_of(cars, [this](const auto& car) { return Serve(*car); });
}

bool Mechanic::Serve(CarPitStop& car) {
    const auto job = car.CurrentCarSequence();
    if (const auto tires = job.As<CarTireChangeSequence>()) return ChangeTires(*tires);
    if (const auto delivery = job.As<GenericResourceInteractSequence>()) return Deliver(*delivery);
    if (const auto painting = job.As<CarPaintingSequence>()) return Paint(*painting);
    if (const auto holds = job.As<CarTimeSequence>()) return Hold(*holds);
    return false;
}

bool Mechanic::WorkOn(Ref<CarSequenceInteractable> part, const Errands::Done& done) {
    if (!errands.IsWorthTrying(part->NavPoint()->Object())) return false;
    // The part is tested before `done` runs, so the callers' conditions may dereference it even
    // though the car can leave during the errand.
    errands.WorkAt(*part->NavPoint(), WorkTime, [&] { return !part || part->Completed() || done(); });
    return true;
}

bool Mechanic::ChangeTires(CarTireChangeSequence& job) {
    // Old tyres come first: no new one is fetched or fitted while a reachable search still finds a
    // wheel that can take its old one off.
    if (const auto wheel =
            Errands::Nearest(job.Tires(), [](const ChangableCarTire& tire) { return tire.CanTakeOldTire(); })) {
        // With no room, the old tyre comes down beside the wheel.
        if (Errands::Stack().IsFull() && fetcher.EmptyStack()) return true;
        return WorkOn(wheel, [&] { return !wheel->CanTakeOldTire(); });
    }

    const auto wheel = Errands::Nearest(job.Tires(), [](const ChangableCarTire& tire) { return !tire.Confirmed(); });
    if (!wheel) return false;
    const ResourceType fresh = wheel->NewTireType();
    if (Carried(fresh) > 0) return WorkOn(wheel, [&] { return wheel->Confirmed(); });
    const int wanted = job.GetIncompletedTireCount();
    // Reckons one unit of weight per tyre. With 4 wheels left and room for 3, trash is binned
    // first; without trash, the fetcher brings as many as fit.
    if (Errands::Stack().GetAvailableCarryWeight() < static_cast<float>(wanted) && fetcher.EmptyStack()) return true;
    return fetcher.Fetch(fresh, wanted);
}

bool Mechanic::Deliver(GenericResourceInteractSequence& job) {
    const auto part = job.GetIncompleteInteractable();
    if (!part || part->AmountLeft() <= 0) return false;
    const ResourceType type = part->GetResourceType();
    // Fetches only with none in hand, so a partial load is delivered first: with 5 left and 2
    // carried, those 2 go in before more are sought.
    if (Carried(type) == 0) return fetcher.Fetch(type, part->AmountLeft());
    // Painting precedes delivery. Once it has no errand to offer, the goods are handed over as
    // they are.
    return fetcher.PaintParts() || WorkOn(part, [&] { return part->AmountLeft() <= 0 || Carried(type) == 0; });
}

bool Mechanic::Paint(CarPaintingSequence& job) {
    const auto part = job.GetIncompleteInteractable();
    if (!part || !errands.IsWorthTrying(part->Object())) return false;
    if (!part->ResourceTaken() && Carried(part->RequiredType()) == 0) return fetcher.Fetch(part->RequiredType(), 1);

    // One unit inside the ring, so that the circling stays within it.
    constexpr float Radius = CarPaintingInteractable::RingRadius - 1;
    const auto isDone = [&] { return !part || part->Completed(); };
    errands.StandOn(part->Object(), 0, [&] { return isDone() || Errands::DistanceTo(*part) < Radius; });
    // The part may have gone during the approach, so it is tested again before its position is
    // read.
    if (!isDone()) errands.Circle(part->Object().Position(), Radius, WorkTime, isDone);
    return true;
}

bool Mechanic::Hold(CarTimeSequence& job) {
    const auto part = job.GetIncompleteInteractable();
    if (!part) return false;
    const auto& tool = part->TakeResourceType();
    if (tool && !part->ResourceTaken() && Carried(*tool) == 0) return fetcher.Fetch(*tool, 1);
    // A job without a tool waits while there is trash to bin; with a tool, the stack is left
    // alone.
    if (!tool && fetcher.EmptyStack()) return true;
    // Adds no end of its own: WorkOn already stops when the part is completed or gone.
    return WorkOn(part, [] { return false; });
}

bool Mechanic::Repair() {
    const auto bay = Errands::Nearest(bays, [](const Pitstop& candidate) { return !candidate.IsFunctional(); });
    if (!bay) return false;
    const auto spot = Errands::Nearest(holdSpots, [&](const GenericTimeInteractable& candidate) {
        return candidate.Active() && !candidate.Completed() &&
               !dynamic_cast<const ResourceInteractableSpawner*>(&candidate) &&
               engine::Distance(candidate.Object().Position(), bay->Object().Position()) < RepairRange &&
               errands.IsWorthTrying(candidate.Object());
    });
    if (spot) errands.StandOn(spot->Object(), WorkTime, [&] { return bay->IsFunctional() || spot->Completed(); });
    return static_cast<bool>(spot);
}
