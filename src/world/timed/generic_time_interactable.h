#pragma once
#include <optional>
#include <vector>

#include "core/animation/execute_on_type.h"
#include "core/sound/pawn_action.h"
#include "pawns/actions/interactable.h"
#include "state/level/level_element.h"
#include "world/timed/time_interact_trigger.h"

class GenericLoadingUI;

/// A spot where one pawn at a time stands for a while to make something happen. It can be used again, and is not saved.
class GenericTimeInteractable : public LevelElement, public IInteractable {
public:
    static void Describe(engine::Type<GenericTimeInteractable>& type);

    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override;

    bool Active() const { return active; }
    bool Completed() const { return completed; }

    /// Makes it ready for a hold. With `force` it also breaks off a hold that is under way.
    void Activate(bool force);
    /// Starts the hold unless it runs.
    void Interact();
    void Complete();
    /// Only after a completion, and only with an `automaticReActivateTime`.
    void StartReActivateTimer();
    void StopReActivateTimer() { reActivation.Stop(); }

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

    engine::Event<GenericTimeInteractable&> onActivated;
    engine::Event<GenericTimeInteractable&> onSequenceStart;
    engine::Event<GenericTimeInteractable&> onSequenceStopped;
    engine::Event<GenericTimeInteractable&> onSequenceComplete;

protected:
    void OnCreate() override;
    void OnStart() override;

    virtual void OnInitialized() {}
    /// The pawn is empty when it was completed by a call.
    virtual void OnCompleted(engine::Ref<Pawn> /*pawn*/) {}
    virtual void OnActivate() {}

private:
    engine::Routine Hold();
    engine::Routine ReActivateLater();
    engine::Routine ResetProgressLater();
    void ShowProgress();
    void TimeTriggerCheck();
    void StopHold();
    void ReleaseHolder();
    void OnHolderLeft();

    float interactTime = 1;  ///< Seconds of game time.
    ExecuteOnType activateOn = ExecuteOnType::Manual;
    std::optional<PawnAction> triggerAction;          ///< What the holder does, with its stack out of sight.
    engine::Ref<GenericLoadingUI> loadingUIOverride;  ///< Without one, the ring above the player shows the progress.
    std::vector<TimeInteractTrigger> timeTriggers;
    std::optional<float> automaticReActivateTime;
    std::optional<float> resetProgressCooldown;  ///< Seconds of real time for which progress outlives leaving.
    bool restartAfterExit = false;

    float timeProgress = 0;
    bool active = false;
    bool completed = false;
    engine::Ref<Pawn> pawnInteract;  ///< The holder.
    engine::RoutineHandle hold;
    engine::RoutineHandle reActivation;
    engine::RoutineHandle progressReset;
};

/// Keeps one random member of a set active: when that is completed, it picks again.
class GenericTimeInteractablePool : public engine::Component {
public:
    static void Describe(engine::Type<GenericTimeInteractablePool>& type);

    void Activate();
    bool IsAnyInteractableActive() const;

private:
    void OnStart() override { Activate(); }

    void OnInteractableCompleted(GenericTimeInteractable& interactable);

    std::vector<engine::Ref<GenericTimeInteractable>> interactables;
};
