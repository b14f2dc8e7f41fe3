#pragma once
#include <optional>
#include <vector>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/jobs/car_sequence_interactable.h"
#include "core/sound/pawn_action.h"
#include "core/values/optional.h"
#include "world/timed/time_interact_trigger.h"

class GenericLoadingUI;

/// A place where a pawn stands for a while. It may use up an item first, and hand one out afterwards.
class CarTimeInteractable : public CarSequenceInteractable {
public:
    static void Describe(engine::Type<CarTimeInteractable>& type);

    const std::optional<ResourceType>& TakeResourceType() const { return takeResourceType; }
    /// That item has been used up, and no later hold needs another.
    bool ResourceTaken() const { return resourceTaken; }
    void SetResourceTaken(bool taken) { resourceTaken = taken; }

    bool NeedsResource() const { return takeResourceType && !resourceTaken; }
    /// It serves only a pawn with empty hands.
    bool DisableWhenCarry() const { return disableWhenCarry; }

    void ResetTimeTriggers();

    /// When a hold starts or resumes, is broken off, is done.
    engine::Event<> onSequenceStart;
    engine::Event<> onSequenceStopped;
    engine::Event<> onSequenceComplete;

private:
    void OnCreate() override;
    void InteractActivated() override;
    void InteractCompleted() override;
    void InteractStay(Pawn& pawn) override;
    void InteractExit(Pawn& pawn) override;

    engine::Routine StartSequence();
    engine::Routine ResetProgressSequence();
    void ShowProgress();
    void BreakOff();
    void ReleasePawn();
    void GivePawnResource();

    float interactTime = 1;  ///< Seconds of game time.
    bool disableWhenCarry = false;
    std::optional<ResourceType> takeResourceType;
    engine::Ref<ResourcePickup> giveResourceOnComplete;  ///< Optional: an item that sits on the car.
    std::optional<PawnAction> triggerAction;             ///< Also puts the pawn's stack out of sight.
    engine::Ref<GenericLoadingUI> loadingUIOverride;     ///< Without one, the player's ring shows the progress.
    std::vector<TimeInteractTrigger> timeTriggers;
    Optional<float> resetProgressCooldown{3};  ///< Real seconds for which a broken-off hold keeps its progress.

    float timeProgress = 0;
    bool resourceTaken = false;
    engine::RoutineHandle interactSequence;
    engine::RoutineHandle resetProgressSequence;
};

/// Ends the stage when all its holds are done.
class CarTimeSequence : public CarPitStopSequence {
public:
    enum class InteractableActivation { AllAtOnce };

    static void Describe(engine::Type<CarTimeSequence>& type);

    engine::Ref<CarTimeInteractable> GetIncompleteInteractable() const { return FirstIncomplete(timeInteractables); }
    std::optional<engine::Vec3> NextPlace(engine::Vec3 from) const override;
    /// A hold has handed out its item.
    void OnResourceConsumed(ResourceType type);

private:
    void OnActivated() override;
    void OnInteractableComplete(CarSequenceInteractable& part) override;

    InteractableActivation interactableActivation = InteractableActivation::AllAtOnce;
    std::vector<engine::Ref<CarTimeInteractable>> timeInteractables;
};
