/*
 * Turns the wish for an item into one errand at a time. Fetch tries stocked holders first, then
 * conversion, crafting and crates; conversion and crafting call Fetch again for what they lack, so
 * the errand that runs is the first feasible step of a chain. Progress is not stored here but read
 * anew from the stack and the stations, so a caller repeats the call until the item is carried.
 * True means that an errand was spent, not that it succeeded.
 */
#include "drive/play/fetcher.h"

#include "engine/scene/scenes.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "world/holders/resource_stacker.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/items/resource_pickup.h"
#include "world/production/battery_charger.h"
#include "world/production/crafting_station.h"
#include "world/production/parts_painter.h"
#include "world/production/resource_converter.h"
#include "world/spawning/resource_interactable_spawner.h"
#include "world/spawning/resource_spawner.h"
#include "world/trash/resource_trash_bin.h"

using engine::Ref;

namespace {

constexpr double HandoverTime = 3;
constexpr double MachineTime = 12;

int Carried(ResourceType type) {
    return Errands::Stack().GetResourceAmountByType(type);
}

bool IsOpen(Ref<ResourceStorageInteractable> zone) {
    return zone && zone->Object().IsActive();
}

// Only the last item counts: a holder with the wanted kind underneath another does not match.
bool Stocks(const ResourceHolder& holder, ResourceType type) {
    const auto item = holder.GetLastItem();
    return item && item->Type() == type;
}

/// What a machine must be given to make `output`.
std::optional<ResourceType> InputOf(const ResourceHolder& holder, ResourceType output) {
    if (const auto* converter = dynamic_cast<const ResourceConverter*>(&holder)) {
        if (const ResourceConversion* conversion = converter->GetConversionTo(output))
            return conversion->From()->Type();
    }
    const auto* charger = dynamic_cast<const BatteryCharger*>(&holder);
    // A charger is treated as having one input, the first of its allowed kinds.
    if (charger && charger->ChargedBatteryData()->Type() == output) return charger->AllowedResources().at(0)->Type();
    return {};
}

}  // namespace

// Inactive objects are listed too, so that one switched on later is already known. The lists are
// not refilled afterwards.
Fetcher::Fetcher(Errands& errands)
    : errands(errands),
      holders(engine::FindAll<ResourceHolder>(engine::Inactive::Include)),
      crates(engine::FindAll<ResourceInteractableSpawner>(engine::Inactive::Include)),
      benches(engine::FindAll<ResourceCraftingStation>(engine::Inactive::Include)),
      bins(engine::FindAll<ResourceTrashBin>(engine::Inactive::Include)) {}

bool Fetcher::Fetch(ResourceType type, int count) {
    // The order matters, as the first true ends the search. Only stock heeds the count; the other
    // ways advance by one step whatever its size.
    return TakeFromStock(type, count) || Convert(type) || Craft(type) || Rummage(type);
}

bool Fetcher::TakeFromStock(ResourceType type, int count) {
    const auto source = Errands::Nearest(holders, [&](const ResourceHolder& holder) {
        if (!Stocks(holder, type)) return false;
        const auto* storage = dynamic_cast<const ResourceStorage*>(&holder);
        // A holder without a withdraw zone qualifies only as a stacker, which the player stands
        // on.
        if (!storage) return dynamic_cast<const ResourceStacker*>(&holder) && errands.IsWorthTrying(holder.Object());
        return IsOpen(storage->WithdrawInteractable()) &&
               errands.IsWorthTrying(storage->WithdrawInteractable()->NavPoint()->Object());
    });
    if (!source) return false;

    const float weight = source->GetLastItem()->Data()->Weight();
    const auto hasRoom = [weight] { return Errands::Stack().GetAvailableCarryWeight() >= weight; };
    // With no room for even one item, the errand is to bin trash. If there is none to bin, false
    // lets Fetch try the other ways.
    if (!hasRoom()) return EmptyStack();

    // The count is a total, not an addition: with 3 carried and a count of 4, one more item is
    // enough. A full stack or an empty source also ends the errand.
    const auto done = [&] { return Carried(type) >= count || !hasRoom() || source->IsEmpty(); };
    if (const auto storage = source.As<ResourceStorage>()) {
        Withdraw(*storage, done);
    } else {
        errands.StandOn(source->Object(), HandoverTime, done);
    }
    return true;
}

bool Fetcher::Withdraw(ResourceStorage& storage, const Errands::Done& done) {
    // An empty storage gets the longer time, because its item has yet to appear. Both callers
    // ignore the result.
    return errands.WorkAt(*storage.WithdrawInteractable()->NavPoint(),
                          storage.GetLastItem() ? HandoverTime : MachineTime, done);
}

bool Fetcher::Rummage(ResourceType type) {
    const auto crate = Errands::Nearest(crates, [&](const ResourceInteractableSpawner& candidate) {
        return candidate.Spawner()->ResourceTypeSupported(type) && !candidate.Completed() &&
               errands.IsWorthTrying(candidate.NavPoint()->Object());
    });
    // The errand ends with the crate's completion; whether the item reached the stack is not
    // checked here.
    if (crate) errands.WorkAt(*crate->NavPoint(), MachineTime, [&] { return crate->Completed(); });
    return static_cast<bool>(crate);
}

bool Fetcher::Convert(ResourceType type) {
    const auto machine = Errands::Nearest(holders, [&](const ResourceHolder& holder) {
                             return InputOf(holder, type).has_value();
                         }).As<ProcessingStation>();
    if (!machine) return false;
    const ResourceType input = *InputOf(*machine, type);
    // Input is fetched only when the machine is empty and none is carried. A machine that holds
    // something is run even with empty hands, to clear it.
    return machine->IsEmpty() && Carried(input) == 0 ? Fetch(input, 1) : RunThrough(*machine, input);
}

bool Fetcher::RunThrough(ProcessingStation& station, ResourceType input) {
    if (station.IsEmpty()) {
        const NavMesh::NavPoint& inlet = *station.DepositInteractable()->NavPoint();
        if (!errands.IsWorthTrying(inlet.Object())) return false;
        // Stops once the station holds something or the input has run out. If WorkAt returns
        // false, the errand is still spent, so the outlet is left for a later call.
        if (!errands.WorkAt(inlet, HandoverTime, [&] { return !station.IsEmpty() || Carried(input) == 0; }))
            return true;
    }
    // Taking the result needs room, so a full stack is relieved first.
    if (Errands::Stack().IsFull()) return EmptyStack();
    if (!errands.IsWorthTrying(station.WithdrawInteractable()->NavPoint()->Object())) return false;
    Withdraw(station, [&] { return station.IsEmpty(); });
    return true;
}

bool Fetcher::Craft(ResourceType type) {
    const auto bench = Errands::Nearest(benches, [&](const ResourceCraftingStation& candidate) {
        return candidate.TargetResourceData()->Type() == type && candidate.InteractionAvailable() &&
               errands.IsWorthTrying(candidate.NavPoint()->Object());
    });
    if (!bench) return false;

    const auto counters = bench->Progress()->CurrentStageProgress();
    // Parts whose counter is complete do not count, so leftovers of a finished kind cannot hold
    // the player at the bench.
    const auto carriesPart = [&] {
        return std::ranges::any_of(
            *counters, [](const RequiredResource& part) { return !part.Completed() && Carried(part.Type()) > 0; });
    };
    if (carriesPart()) {
        errands.WorkAt(*bench->NavPoint(), HandoverTime, std::not_fn(carriesPart));
        return true;
    }
    // Parts are gathered one kind at a time. If the first counter is complete and the second lacks
    // 2, this fetches 2 of the second kind.
    const auto missing = std::ranges::find(*counters, false, &RequiredResource::Completed);
    return missing != counters->end() && Fetch(missing->Type(), missing->RemainingAmountCurrent());
}

bool Fetcher::PaintParts() {
    const auto& items = Errands::Stack().Items();
    const auto bare = std::ranges::find(items, false, [](const auto& item) { return item->Ready(); });
    const auto painter = Errands::Nearest(holders, [](const ResourceHolder& holder) {
        return dynamic_cast<const World::Resources::PartsPainter*>(&holder);
    });
    // The end test must come first, because the last operand dereferences the item found.
    return bare != items.end() && painter && RunThrough(*painter.As<ProcessingStation>(), (*bare)->Type());
}

bool Fetcher::EmptyStack() {
    const auto bin = Errands::Nearest(
        bins, [&](const ResourceTrashBin& candidate) { return errands.IsWorthTrying(candidate.Object()); });
    // False without trash or a bin lets callers carry on with their own work.
    if (!bin || !Errands::Stack().ContainsTrash()) return false;
    errands.WorkAt(*bin->Object().GetComponentInChildren<NavMesh::NavPoint>(), HandoverTime,
                   [] { return !Errands::Stack().ContainsTrash(); });
    return true;
}
