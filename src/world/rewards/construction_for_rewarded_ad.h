#pragma once
#include <string>

#include "pawns/actions/interactable.h"
#include "state/level/level_element.h"
#include "state/level/zone_type.h"

class ConstructionForRewardedAdUI;
class InteractableMarker;

/// A part of the garage whose price is a rewarded advert. It stays hidden until `UnlockAfterDelay`,
/// which must run at each load.
class ConstructionForRewardedAd : public LevelElement, public ISavableElement, public IInteractable {
public:
    static void Describe(engine::Type<ConstructionForRewardedAd>& type);

    SaveList SavedIn() const override { return SaveList::Interactables; }
    bool Completed() const { return completed; }
    engine::Ref<InteractableMarker> Interactable() const { return interactable; }
    /// A pawn stands on the marker.
    bool InteractionInProgress() const { return interactionInProgress; }
    std::string GetRewardedAdId() const;

    /// Shows the marker or, if the save has it as completed, raises `onCompleted`.
    void UnlockAfterDelay();
    void CompleteConstruction();
    /// Puts it up for another advert.
    void ResetConstruction();

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn&) override { onInteractStay.Raise(); }
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void SetCompleted(bool value);
    void ShowMarkerAfterDelay();

    ZoneType zoneType = ZoneType::None;
    bool unlockOnStart = false;   ///< Being switched on unlocks it.
    float delayBeforeUnlock = 5;  ///< Seconds of real time.
    engine::Ref<ConstructionForRewardedAdUI> constructionForRewardedAdUI;
    engine::Ref<InteractableMarker> interactable;
    engine::Event<> onComplete;   ///< When the advert has been watched.
    engine::Event<> onCompleted;  ///< When it is found completed in the save.
    engine::Event<> onReset;

    bool completed = false;
    bool interactionInProgress = false;
};
