/*
 * Adds up the time that pawns stand at an unlocked job and completes it once that reaches
 * interactTime. Each stay report goes through Interact to CheckStatus, which either completes the
 * job or redraws the progress. The savable variant loads its two flags before the shared setup
 * runs, and writes them back after the shared Unlock and CompleteInteraction have done their part.
 */
#include "world/timed/time_interactable.h"

#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/pawn.h"
#include "state/save/game_data_manager.h"
#include "ui/displays/time_interact_ui.h"
#include "world/guarded_wiring.h"

void TimeInteractable::Describe(engine::Type<TimeInteractable>& type) {
    type.Base<LevelElement>()
        .Field("interactTime", &TimeInteractable::interactTime)
        .Field("unlockedInitially", &TimeInteractable::unlockedInitially)
        .Field("action", &TimeInteractable::action)
        .Field("interactUI", &TimeInteractable::interactUI)
        .Field("onUnlock", &TimeInteractable::onUnlock)
        .Field("onInteract", &TimeInteractable::onInteractEnter)
        .Field("onInteractStay", &TimeInteractable::onInteractStay)
        .Field("onInteractExit", &TimeInteractable::onInteractExit)
        .Field("onComplete", &TimeInteractable::onComplete)
        .Field("onCompleted", &TimeInteractable::onCompleted)
        .Field("soundType", &TimeInteractable::soundType)
        .State("Unlocked", &TimeInteractable::unlocked)
        .State("Completed", &TimeInteractable::completed)
        .Action("Unlock", &TimeInteractable::Unlock)
        .Action("CompleteInteraction", &TimeInteractable::CompleteInteraction)
        .Action("ResetInteractable", &TimeInteractable::ResetInteractable);
}

void TimeInteractable::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    // A construction earlier in the level's list may have unlocked it already.
    unlocked = unlocked || unlockedInitially;
    // The display has to be set up before CheckStatus, which draws on it or completes the job.
    interactUI->Initialize(*this);
    CheckStatus();
}

float TimeInteractable::GetTimePercentage() const {
    return engine::InverseLerp(0, interactTime, interactDuration);
}

void TimeInteractable::CheckStatus() {
    // IsOpen keeps a finished job from completing twice. With an interactTime of 0 the job
    // completes as soon as it is unlocked.
    if (IsOpen() && interactDuration >= interactTime) {
        CompleteInteraction();
    } else {
        RefreshDisplay();
    }
}

void TimeInteractable::RefreshDisplay() {
    interactUI->UpdateTimeFill(GetTimePercentage());
    interactUI->UpdateVisibility(true);
}

void TimeInteractable::Interact(Pawn&) {
    // Runs once per pawn and report, so two pawns standing together finish a job of 4 seconds in
    // 2.
    interactDuration += engine::Time::Delta();
    CheckStatus();
}

void TimeInteractable::OnInteractionEnter(Pawn& pawn) {
    TakeOn(pawn);
}

bool TimeInteractable::TakeOn(Pawn& pawn) {
    if (!IsOpen()) return false;
    if (action) {
        if (pawn.Actions()->CurrentAction() != PawnAction::Idle) return false;
        pawn.Actions()->ExecuteAction(*action);
    }
    // Holds only the pawn taken on last. Others at work end their action when they leave.
    interactPawn = pawn;
    GuardWiring(*this, "Time interactable OnInteract", [this] { onInteractEnter.Raise(); });
    return true;
}

void TimeInteractable::OnInteractionStay(Pawn& pawn) {
    if (!IsOpen()) return;
    // One that was turned away on arrival, while this was locked or its hands were full, starts once it can.
    if (action && pawn.Actions()->CurrentAction() != *action && !TakeOn(pawn)) return;
    onInteractStay.Raise();
    // Comes after the stay event because it may complete the job.
    Interact(pawn);
}

void TimeInteractable::OnInteractionExit(Pawn& pawn) {
    interactDuration = 0;
    RefreshDisplay();
    // Without an action the optional is empty and equals no current action, so nothing is
    // finished. The same goes for a pawn that has moved on to something else.
    if (pawn.Actions()->CurrentAction() == action) pawn.Actions()->FinishCurrentAction();
    interactPawn = {};
    GuardWiring(*this, "Time interactable OnInteractExit", [this] { onInteractExit.Raise(); });
}

void TimeInteractable::CompleteInteraction() {
    // Set before any listener runs, so that a CheckStatus called from one finds the job closed and
    // does not complete it again.
    completed = true;
    if (action && interactPawn) interactPawn->Actions()->FinishCurrentAction();
    interactPawn = {};
    GuardWiring(*this, "Time interactable OnComplete", [this] {
        SoundSystem::Instance()->InteractionComplete(soundType);
        onComplete.Raise();
    });
    RefreshDisplay();
    // Raised after onComplete, so that whatever its listeners change in the level is already in
    // place.
    PathfindGrid::OnBakeGrid().Raise();
}

void TimeInteractable::Unlock() {
    if (unlocked) return;
    unlocked = true;
    CheckStatus();
    GuardWiring(*this, "Time interactable OnUnlock", [this] { onUnlock.Raise(); });
}

void TimeInteractable::ResetInteractable() {
    completed = false;
    unlocked = unlockedInitially;
    interactDuration = 0;
    RefreshDisplay();
}

void TimeInteractableSavable::Describe(engine::Type<TimeInteractableSavable>& type) {
    type.Base<TimeInteractable>().Field("elementIndex", &TimeInteractableSavable::elementIndex);
}

void TimeInteractableSavable::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    const auto record = GameDataManager::I()->LevelSaveData().GetInteractableSaveData(elementIndex);
    // The flags must be in place before the shared Initialize, whose CheckStatus would otherwise
    // treat a finished job as open if it is unlocked from the start.
    unlocked = record.unlocked;
    completed = record.completed;
    TimeInteractable::Initialize(level, std::move(onInitialized));
    // Asks the record and not the member, because the shared Initialize may have completed the job
    // just now. That raised onComplete, while onCompleted is for jobs that were done before this
    // load.
    if (!record.completed) return;

    GuardWiring(*this, "Time Interactable OnCompleted", [this] { onCompleted.Raise(); });
    onCompleted.RemoveAll();
}

// CheckStatus reaches this override through the virtual call, so a job finished by standing at it
// is saved as well as one completed by an action.
void TimeInteractableSavable::CompleteInteraction() {
    TimeInteractable::CompleteInteraction();
    GameDataManager::I()->LevelSaveData().SetInteractableCompletedState(elementIndex, true, true);
}

void TimeInteractableSavable::Unlock() {
    TimeInteractable::Unlock();
    GameDataManager::I()->LevelSaveData().UnlockInteractable(elementIndex, true);
}
