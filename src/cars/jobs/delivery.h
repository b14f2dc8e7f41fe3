#pragma once
#include <vector>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/car_sequence_interactable.h"

class GenericResourceInteractSequence;

/// Takes items of one kind off a pawn's stack and fits them to the car, one at a time.
class GenericResourceInteractable : public CarSequenceInteractable {
public:
    static void Describe(engine::Type<GenericResourceInteractable>& type);

    ResourceType GetResourceType() const { return resourceType; }
    /// How many the current stage still wants promised.
    int AmountLeft() const;
    /// Does nothing while a delivery is running, or when nothing is wanted or the pawn has none.
    void StartInteractSequence(Pawn& pawn);

    /// The steps of one delivery.
    engine::Event<> onSequenceStart;
    engine::Event<> onResourceFlyComplete;
    engine::Event<> onResourceComplete;
    engine::Event<> onSequenceComplete;

private:
    void InteractStay(Pawn& pawn) override;
    void InteractExit(Pawn& pawn) override;

    GenericResourceInteractSequence& Job() const;
    engine::Routine Deliver(engine::Ref<Pawn> pawn, engine::Ref<ResourcePickup> item);

    ResourceType resourceType = ResourceType::None;
    engine::Ref<engine::SceneObject> resourceHolder;
    engine::Vec3 resourceLocalPosition;
    engine::Vec3 resourceLocalEuler;
    engine::Vec3 resourceLocalScale = engine::One;
    float resourceAnimationJumpPower = 2;
    float resourceAnimationDuration = 0.6f;
    bool destroyResourceOnComplete = false;
    /// Seconds from each of the four events to the next.
    float sequenceFlyTime = 0;
    float sequenceWaitTime = 0;
    float sequenceEndTime = 0;

    engine::RoutineHandle interactSequence;
};

/// Has parts delivered. It is complete as soon as one kind is fully promised, so give each kind a job of its own.
class GenericResourceInteractSequence : public CarPitStopSequence {
public:
    static void Describe(engine::Type<GenericResourceInteractSequence>& type);

    engine::Ref<GenericResourceInteractable> GetIncompleteInteractable() const {
        return FirstIncomplete(interactables);
    }
    int GetResourceLeftAmount(ResourceType type) const;
    /// The spot where the next part is handed over.
    std::optional<engine::Vec3> NextPlace(engine::Vec3 from) const override;

    void OnResourceStartConsume(ResourceType type);
    void OnResourceConsumed(ResourceType type);

private:
    void OnActivated() override { ActivateAll(interactables); }

    std::vector<engine::Ref<GenericResourceInteractable>> interactables;
};
