#include "cars/jobs/car_sequence_interactable.h"

#include <algorithm>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "engine/data/type.h"
#include "engine/scene/per_run.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "world/items/resource_pickup.h"

namespace {

/// How far in front of whoever was served a part that it has no room for comes down: inside its reach, so that it
/// takes the part as soon as it has room, and out from under the car.
constexpr float DropAhead = 1.5f;
constexpr float DropHopHeight = 3;
constexpr float DropHopSeconds = 0.5f;
/// A pawn standing at a spot is served what lies this near the spot's stand.
constexpr float FallenReach = 3;

/// What came down beside a car for want of room and has not been taken since, and the part where it did. Rarely
/// more than one or two.
struct Fallen {
    engine::Ref<ResourcePickup> item;
    engine::Ref<const CarSequenceInteractable> at;
};
engine::PerRun<std::vector<Fallen>> fallenParts;

}  // namespace

void CarSequenceInteractable::Describe(engine::Type<CarSequenceInteractable>& type) {
    DescribeEvents(type);
    type.Field("navPoint", &CarSequenceInteractable::navPoint)
        .Field("onActivated", &CarSequenceInteractable::onActivated)
        .Field("onCompleted", &CarSequenceInteractable::onCompleted)
        .State("Active", &CarSequenceInteractable::active)
        .State("Completed", &CarSequenceInteractable::completed)
        .State("pawnInteract", &CarSequenceInteractable::pawnInteract);
}

engine::Vec3 CarSequenceInteractable::StandPlace() const {
    return navPoint ? navPoint->Destination() : Object().Position();
}

void CarSequenceInteractable::Activate(CarPitStopSequence& job) {
    if (std::exchange(active, true)) return;
    sequence = job;
    onActivated.Raise();
    InteractActivated();
}

void CarSequenceInteractable::Complete() {
    if (!IsOpen()) return;
    completed = true;
    onCompleted.Raise();
    sequence->InteractableComplete(*this);
    InteractCompleted();
}

bool CarSequenceInteractable::IsHere(const Pawn& pawn) const {
    return std::ranges::find(arrived, &pawn, &engine::Ref<Pawn>::Get) != arrived.end();
}

void CarSequenceInteractable::OnInteractionEnter(Pawn& pawn) {
    if (!IsOpen() || IsHere(pawn)) return;
    arrived.emplace_back(pawn);
    InteractEnter(pawn);
}

void CarSequenceInteractable::OnInteractionStay(Pawn& pawn) {
    // Also once the part is done: a worker makes room by fitting the last tyre here.
    OfferFallen(pawn);
    if (!IsOpen()) return;
    // Its arrival came while the part was still shut, and was not heeded then.
    if (!IsHere(pawn)) return OnInteractionEnter(pawn);
    InteractStay(pawn);
}

void CarSequenceInteractable::OnInteractionExit(Pawn& pawn) {
    std::erase_if(arrived, [&](const engine::Ref<Pawn>& other) { return !other || other.Get() == &pawn; });
    if (IsOpen()) InteractExit(pawn);
}

void CarSequenceInteractable::HandOver(ResourcePickup& item) {
    if (pawnInteract && pawnInteract->Inventory()->ReceiveItem(item)) return;

    const engine::Vec3 feet = pawnInteract ? pawnInteract->Object().Position() : StandPlace();
    const engine::Vec3 toward = engine::Flat(Object().Position() - feet);
    const engine::Vec3 place = feet + engine::Normalized(toward) * std::min(DropAhead, engine::Length(toward));
    item.Object().SetParent({});
    // Lying still it can be picked up, on its way down too, and nothing kicks it under the car.
    item.LieStill();
    item.AnimateFlyPositionLocal(place, engine::Zero, engine::One, DropHopHeight, DropHopSeconds, {},
                                 engine::Ease::OutQuad);
    // A worker sees nothing on the floor, so the spot itself hands it on.
    fallenParts->push_back({item, this});
}

void CarSequenceInteractable::OfferFallen(Pawn& pawn) const {
    std::vector<Fallen>& fallen = *fallenParts;
    std::erase_if(fallen, [](const Fallen& part) { return !part.item || !part.item->Loose(); });
    for (const auto& [item, at] : fallen) {
        // A car's own part stays with that car's job; scrap is anyone's to take, and so is a part whose car has
        // gone, or it would lie there for good.
        const bool ours = at.Get() == this;
        const bool here = engine::Length(engine::Flat(item->Object().Position() - StandPlace())) <= FallenReach;
        const bool anyones = item->Data()->IsScrap() || !at;
        if ((ours || (here && anyones)) && pawn.Inventory()->ReceiveItem(*item)) return;
    }
}

bool CarSequenceInteractable::UseUp(Pawn& pawn, ResourceType type) {
    const auto item = pawn.Inventory()->TakeItemByType(type);
    if (item) engine::Destroy(item->Object());
    return static_cast<bool>(item);
}
