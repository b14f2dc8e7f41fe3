#pragma once
#include <memory>

#include "core/helpers/delayed_event.h"
#include "pawns/actions/interactable.h"
#include "state/level/level_element.h"
#include "state/level/zone_type.h"
#include "state/save/level_save.h"
#include "world/construction/interactable_marker.h"
#include "world/resources/required_resource.h"
#include "world/step_on_rule.h"

/// Something that the player buys in stages, by standing on its marker while lumps fly out of the wallet.
/// This is the paying; a subclass says what the stages are, where they are saved and what they bring.
class PaymentSpot : public LevelElement, public ISavableElement, public IInteractable {
public:
    static void Describe(engine::Type<PaymentSpot>& type);

    bool Unlocked() const { return unlocked; }
    bool Completed() const { return completed; }
    /// It had nothing to pay from the start.
    bool CompletedInitially() const { return stageInitial >= StageCount(); }
    ZoneType Zone() const { return zone; }
    engine::Ref<InteractableMarker> Interactable() const { return interactable; }

    virtual int StageCount() const = 0;
    int CurrentStage() const { return currentStage; }
    bool HasStageLeft() const { return currentStage < StageCount(); }
    /// Past the last stage these are still the last stage's.
    const RequiredResources& CurrentResources() const { return *currentResources; }

    bool InteractionAvailable() const { return interactionAvailable && !stepOn.Holds(); }
    void SetInteractionAvailable(bool available);

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

    /// With the index of the stage that has been finished.
    engine::Event<int> OnStageComplete;
    /// At the moment of completion, once in the life of a save.
    DelayedEvent onComplete;
    /// At each load that finds it completed.
    engine::Event<> onCompleted;

protected:
    virtual const ResourceCollection& StageRequirements(int stage) const = 0;
    /// Finishes the stage if all of it has arrived.
    virtual void CheckStage() = 0;
    /// Every stage has been paid.
    virtual void Complete() = 0;
    /// Puts the stage and its counters in the level's record; with `save`, writes the file too.
    virtual void StoreProgress(bool save) = 0;
    /// Before the first lump of each kind in a stage.
    virtual void OnFirstLump() {}
    /// As the wallet pays a lump, before it flies.
    virtual void OnLumpPaid() = 0;
    virtual void OnLumpArrived() = 0;
    /// Starts fresh counters for the current stage. Past the last one it changes nothing.
    virtual void SetupCurrentRequirements();

    /// Takes the stage, the flags and the amounts paid from the record, and finds the zone.
    void Restore(const LevelSave::ConstructionSaveData& record);
    /// Shows the marker while there is something to pay, and else switches it off.
    void UpdateInteractable();
    /// Call whenever the spot starts taking money again: shown, open again or on to its next stage. A player who
    /// stepped on and stayed goes on paying; one that it came to under must step off and on.
    void Rearm();
    /// Call when the spot starts taking money for a choice of its own: whoever stands on it must step off and on.
    void Offer();
    void RestartRamp() { interactionDuration = 0; }

    int stageInitial = 0;  ///< The stages below it count as paid.
    engine::Ref<engine::SceneObject> billboard;
    engine::Event<> onUnlocked;    ///< At the moment of unlocking.
    engine::Event<> onUnlockInit;  ///< Then, and at each load that finds it unlocked.

    bool unlocked = false;
    bool completed = false;
    int currentStage = 0;
    std::shared_ptr<RequiredResources> currentResources = std::make_shared<RequiredResources>();

private:
    void OnFrame() override;
    InteractableMarker::Wait WhyItWaits() const;
    void Interact(Pawn& player);
    void TryConstruct(Pawn& player);
    void Construct(Pawn& player, const ResourceData& kind, int amount);
    void ThrowLump(Pawn& player, const ResourceData& kind, int amount);
    void ConfirmLump(ResourceType type, int amount);

    bool unlockedInitially = true;
    float startInteractDelay = 0;               ///< Seconds of standing before the first payment.
    engine::Ref<engine::SceneObject> gibPoint;  ///< Where paid items fly.
    engine::Ref<InteractableMarker> interactable;

    ZoneType zone = ZoneType::None;
    bool interactionAvailable = true;
    StepOnRule stepOn;
    float interactDelayTimer = 0;
    float interactionDuration = 0;         ///< The ramp: seconds of unbroken paying.
    double interactionResetTime = 0;       ///< The game time after which the ramp starts again.
    double constructionAvailableTime = 0;  ///< The game time of the next tick.
};
