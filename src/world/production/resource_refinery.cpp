/*
 * Feeds items off a pawn's stack into a store and uses them up in batches. Each deposit leads
 * through OnAdd to OnRefresh, which flies stored items to the drop point and tries to start
 * Refine. That routine eats a batch, waits, spawns the output and repeats while enough is stored.
 * The refineSequence handle keeps a second run from starting beside it, and isInteractable gates
 * both pawns and new batches.
 */
#include "world/production/resource_refinery.h"

#include "engine/data/type.h"
#include "engine/widgets/text.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "world/items/resource_pickup.h"
#include "world/spawning/resource_spawner.h"

namespace {

constexpr float HopHeight = 5;
constexpr float HopTime = 0.6f;
// Shorter than HopTime, so an item whose deposit starts a batch can be taken while still in
// flight.
constexpr float SpinUpTime = 0.25f;

}  // namespace

void RefineryUI::Describe(engine::Type<RefineryUI>& type) {
    type.Field("inputText", &RefineryUI::inputText).Field("outputText", &RefineryUI::outputText);
}

void ResourceRefinery::Describe(engine::Type<ResourceRefinery>& type) {
    type.Base<ResourceHolder>()
        .Field("resourceFlyPoint", &ResourceRefinery::resourceFlyPoint)
        .Field("refineTime", &ResourceRefinery::refineTime)
        .Field("requiredAmount", &ResourceRefinery::requiredAmount)
        .Field("outputSpawner", &ResourceRefinery::outputSpawner)
        .Field("outputResourceAmount", &ResourceRefinery::outputResourceAmount)
        .Field("outputResourceValue", &ResourceRefinery::outputResourceValue)
        .Field("refineryUI", &ResourceRefinery::refineryUI)
        .Field("onRefineStart", &ResourceRefinery::onRefineStart)
        .Field("onRefineComplete", &ResourceRefinery::onRefineComplete)
        .Field("IsInteractable", &ResourceRefinery::isInteractable)
        .Action("SetInteractable", &ResourceRefinery::SetInteractable);
    DescribeEvents(type);
}

void ResourceRefinery::OnInteractionEnter(Pawn&) {
    if (isInteractable) onInteractEnter.Raise();
}

void ResourceRefinery::OnInteractionStay(Pawn& pawn) {
    if (!isInteractable) return;
    TryDepositItems(pawn);
    onInteractStay.Raise();
}

void ResourceRefinery::OnInteractionExit(Pawn&) {
    if (isInteractable) onInteractExit.Raise();
}

void ResourceRefinery::TryDepositItems(Pawn& pawn) {
    for (const auto& kind : allowedResources) {
        // Asked again before each kind, since the one before may have filled the last place.
        if (IsFull()) return;
        Add(pawn.Inventory()->TakeItemByType(kind->Type()));
    }
}

void ResourceRefinery::OnRefresh(bool) {
    // Goes over the whole store, not just the newcomer: landed items are inactive and get skipped,
    // those still in the air begin their flight anew.
    for (const Item& item : storedItems) DepositItemRefineryAnimation(*item);
    TryRefine();
}

void ResourceRefinery::DepositItemRefineryAnimation(ResourcePickup& item) {
    engine::SceneObject& object = item.Object();
    if (!object.IsActive()) return;
    object.SetParent({});
    item.ToggleTrail(false);
    item.AnimateFlyPositionLocal(resourceFlyPoint->Position(), resourceFlyPoint->EulerAngles(), engine::Zero, HopHeight,
                                 HopTime, {object, [&object] { object.SetActive(false); }}, engine::Ease::OutBack);
}

void ResourceRefinery::TryRefine() {
    if (CanRefine()) refineSequence = Start(Refine());
}

engine::Routine ResourceRefinery::Refine() {
    do {
        onRefineStart.Raise();
        co_await engine::Seconds(SpinUpTime);
        // Takes the newest first. The IsEmpty test keeps back() valid if the store shrank during
        // the wait. With 7 stored, a requiredAmount of 3 and no more deposits, batches leave 4,
        // then 1, and the loop ends.
        for (int i = 0; i < requiredAmount && !IsEmpty(); ++i) {
            // One that is still in the air takes its flight with it.
            storedItems.back()->AssignResourceHolder({});
            engine::Destroy(storedItems.back()->Object());
            storedItems.pop_back();
        }
        // Closing the refinery during this wait does not cancel the batch: the flag is next read
        // at the loop's end.
        co_await engine::Seconds(refineTime);
        for (int i = 0; i < outputResourceAmount; ++i) outputSpawner->TrySpawn(outputResourceValue);
        onRefineComplete.Raise();
    } while (isInteractable && Count() >= requiredAmount);
}
