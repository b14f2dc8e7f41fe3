/*
 * Runs a build spot that is paid for by watching an advert. `UnlockAfterDelay` reads the saved
 * state and either brings up the marker after a delay or reports the spot as already built. A pawn
 * on the marker opens the advert panel, which is given `CompleteConstruction` as its callback;
 * `ResetConstruction` starts the round again. Both go through `SetCompleted`, which keeps the
 * flag, the save and the panel in step.
 */
#include "world/rewards/construction_for_rewarded_ad.h"

#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "sdk/quorlent_config.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/construction_for_rewarded_ad_ui.h"
#include "ui/adverts/placements.h"
#include "world/construction/interactable_marker.h"

void ConstructionForRewardedAd::Describe(engine::Type<ConstructionForRewardedAd>& type) {
    type.Base<LevelElement>()
        .Field("elementIndex", &ConstructionForRewardedAd::elementIndex)
        .Field("zoneType", &ConstructionForRewardedAd::zoneType)
        .Field("unlockOnStart", &ConstructionForRewardedAd::unlockOnStart)
        .Field("delayBeforeUnlock", &ConstructionForRewardedAd::delayBeforeUnlock)
        .Field("constructionForRewardedAdUI", &ConstructionForRewardedAd::constructionForRewardedAdUI)
        .Field("interactable", &ConstructionForRewardedAd::interactable)
        .Field("onComplete", &ConstructionForRewardedAd::onComplete)
        .Field("onCompleted", &ConstructionForRewardedAd::onCompleted)
        .Field("onReset", &ConstructionForRewardedAd::onReset)
        .State("Completed", &ConstructionForRewardedAd::completed)
        .Action("UnlockAfterDelay", &ConstructionForRewardedAd::UnlockAfterDelay)
        .Action("ResetConstruction", &ConstructionForRewardedAd::ResetConstruction);
    DescribeEvents(type);
}

void ConstructionForRewardedAd::OnCreate() {
    constructionForRewardedAdUI->Initialize(*this);
    interactable->Disable();
}

void ConstructionForRewardedAd::OnStart() {
    if (unlockOnStart) UnlockAfterDelay();
}

std::string ConstructionForRewardedAd::GetRewardedAdId() const {
    return Placements::InZone(QuorlentConfig::AD_REWARDED_COOK, zoneType);
}

// `announced` holds the flag from before the save is read. After a load it is false, so a built
// spot raises `onCompleted`. Once `CompleteConstruction` has run in this session it is true, and a
// further call raises nothing.
void ConstructionForRewardedAd::UnlockAfterDelay() {
    const bool announced = completed;
    completed = GameDataManager::I()->LevelSaveData().GetInteractableSaveData(elementIndex).completed;
    if (!completed) return ShowMarkerAfterDelay();
    if (!announced) onCompleted.Raise();
    onCompleted.RemoveAll();
    interactable->Disable();
}

void ConstructionForRewardedAd::ShowMarkerAfterDelay() {
    engine::Tweens::DelayedCall(this, delayBeforeUnlock, [this] {
        // Looks at the flag when the delay ends, not when it starts: a spot completed in the
        // meantime must not get its marker back.
        if (!completed) interactable->Show(true);
    }).SetRealTime();
}

void ConstructionForRewardedAd::CompleteConstruction() {
    // A repeated callback stops here, so `onComplete` is raised once between two resets.
    if (completed) return;
    SetCompleted(true);
    interactable->Hide(true);
    onComplete.Raise();
}

void ConstructionForRewardedAd::ResetConstruction() {
    // Cleared before `SetCompleted` refreshes the panel, so that no interaction is in progress by
    // then.
    interactionInProgress = false;
    SetCompleted(false);
    ShowMarkerAfterDelay();
    onReset.Raise();
}

void ConstructionForRewardedAd::SetCompleted(bool value) {
    completed = value;
    GameDataManager::I()->LevelSaveData().SetInteractableCompletedState(elementIndex, value, true);
    constructionForRewardedAdUI->UpdateVisibility(true);
}

void ConstructionForRewardedAd::OnInteractionEnter(Pawn&) {
    interactionInProgress = true;
    onInteractEnter.Raise();
    // The id and the callback are handed over at each entry, before the panel is refreshed.
    constructionForRewardedAdUI->Setup(GetRewardedAdId(), {this, &ConstructionForRewardedAd::CompleteConstruction});
    constructionForRewardedAdUI->UpdateVisibility(true);
    interactable->Activate();
}

void ConstructionForRewardedAd::OnInteractionExit(Pawn&) {
    interactionInProgress = false;
    onInteractExit.Raise();
    constructionForRewardedAdUI->UpdateVisibility(true);
    interactable->Deactivate();
}
