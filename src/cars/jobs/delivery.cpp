/*
 * Moves items one at a time from the stacks of pawns at a spot onto the car. Each stay tries to
 * start a delivery, which takes an item, promises it to the car's current stage, waits through its
 * timed steps and then confirms it. The number still wanted is asked of the car each time, so the
 * spots of a job share it and keep no totals of their own.
 */
#include "cars/jobs/delivery.h"

#include "cars/pitstop/car_pit_stop.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "world/items/resource_pickup.h"

void GenericResourceInteractable::Describe(engine::Type<GenericResourceInteractable>& type) {
    using Self = GenericResourceInteractable;
    type.Base<CarSequenceInteractable>()
        .Field("resourceType", &Self::resourceType)
        .Field("resourceHolder", &Self::resourceHolder)
        .Field("resourceLocalPosition", &Self::resourceLocalPosition)
        .Field("resourceLocalEuler", &Self::resourceLocalEuler)
        .Field("resourceLocalScale", &Self::resourceLocalScale)
        .Field("resourceAnimationJumpPower", &Self::resourceAnimationJumpPower)
        .Field("resourceAnimationDuration", &Self::resourceAnimationDuration)
        .Field("destroyResourceOnComplete", &Self::destroyResourceOnComplete)
        .Field("sequenceFlyTime", &Self::sequenceFlyTime)
        .Field("sequenceWaitTime", &Self::sequenceWaitTime)
        .Field("sequenceEndTime", &Self::sequenceEndTime)
        .Field("onSequenceStart", &Self::onSequenceStart)
        .Field("onResourceFlyComplete", &Self::onResourceFlyComplete)
        .Field("onResourceComplete", &Self::onResourceComplete)
        .Field("onSequenceComplete", &Self::onSequenceComplete);
}

GenericResourceInteractSequence& GenericResourceInteractable::Job() const {
    // The activating job must be a GenericResourceInteractSequence, as the result of the cast is
    // used unchecked.
    return *Sequence().As<GenericResourceInteractSequence>();
}

int GenericResourceInteractable::AmountLeft() const {
    return Sequence() ? Job().GetResourceLeftAmount(resourceType) : 0;
}

void GenericResourceInteractable::InteractStay(Pawn& pawn) {
    if (!pawnInteract) pawnInteract = pawn;
    const auto& items = pawn.Inventory()->Items();
    // A front item that is not Ready puts off the whole stay, event included. An empty stack
    // passes, so onInteractStay is raised even when there is nothing to deliver.
    if (!items.empty() && !items.front()->Ready()) return;
    StartInteractSequence(pawn);
    onInteractStay.Raise();
}

void GenericResourceInteractable::InteractExit(Pawn&) {
    pawnInteract = nullptr;
    onInteractExit.Raise();
}

void GenericResourceInteractable::StartInteractSequence(Pawn& pawn) {
    if (interactSequence || AmountLeft() <= 0) return;
    // From this pawn, whoever came first: one who stands here with empty hands must not keep the others out.
    if (const auto item = pawn.Inventory()->TakeItemByType(resourceType)) interactSequence = Start(Deliver(pawn, item));
}

engine::Routine GenericResourceInteractable::Deliver(engine::Ref<Pawn> pawn, engine::Ref<ResourcePickup> item) {
    onSequenceStart.Raise();
    SoundSystem::Instance()->ResourceInteract(pawn->SoundType());
    item->Object().SetParent(resourceHolder);
    // The target is local to the holder, so the parent is set first. The waits below do not follow
    // this flight: by default it lasts 0.6 seconds while sequenceFlyTime is 0, so the two have to
    // be tuned together.
    item->AnimateFlyPositionLocal(resourceLocalPosition, resourceLocalEuler, resourceLocalScale,
                                  resourceAnimationJumpPower, resourceAnimationDuration, {}, engine::Ease::OutBack);
    item->ToggleTrail(false);
    // Promised before the first wait: with one item still wanted, a second spot for the same kind
    // then finds AmountLeft at 0 and takes nothing while this delivery runs.
    Job().OnResourceStartConsume(resourceType);

    // The pawn is not used from here on, so it may walk away during the waits.
    co_await engine::Seconds(sequenceFlyTime);
    onResourceFlyComplete.Raise();
    co_await engine::Seconds(sequenceWaitTime);
    onResourceComplete.Raise();
    co_await engine::Seconds(sequenceEndTime);

    Job().OnResourceConsumed(resourceType);
    if (destroyResourceOnComplete) engine::Destroy(item->Object());
    OnSequenceCompleted.Raise();
    onSequenceComplete.Raise();
    // Comes after the events, so their listeners run before this spot completes itself.
    if (AmountLeft() <= 0) Complete();
}

void GenericResourceInteractSequence::Describe(engine::Type<GenericResourceInteractSequence>& type) {
    type.Base<CarPitStopSequence>().Field("interactables", &GenericResourceInteractSequence::interactables);
}

int GenericResourceInteractSequence::GetResourceLeftAmount(ResourceType type) const {
    return carPitStop->GetCurrentStageResourceAmount(type);
}

std::optional<engine::Vec3> GenericResourceInteractSequence::NextPlace(engine::Vec3) const {
    return PlaceOf(GetIncompleteInteractable().Get());
}

void GenericResourceInteractSequence::OnResourceStartConsume(ResourceType type) {
    carPitStop->AddResource(type, 1);
}

void GenericResourceInteractSequence::OnResourceConsumed(ResourceType type) {
    // Complete goes along as a callback: the car decides when the job is done, and nothing in this
    // class calls it directly.
    carPitStop->ConfirmResource(type, 1, {this, &GenericResourceInteractSequence::Complete});
}
