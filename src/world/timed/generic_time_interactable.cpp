/*
 * Turns standing on a spot into progress from 0 to 1. Activate readies the spot, a stay report
 * makes one pawn the holder and starts the Hold routine, and that routine advances the progress
 * frame by frame until it calls Complete. Leaving early stops the routine and drops the progress,
 * at once or after a delay. The pool activates one random member and waits for its completion
 * event before it picks again.
 */
#include "world/timed/generic_time_interactable.h"

#include <algorithm>

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "ui/displays/generic_loading_ui.h"

void GenericTimeInteractable::Describe(engine::Type<GenericTimeInteractable>& type) {
    DescribeEvents(type.Base<LevelElement>());
    type.Field("interactTime", &GenericTimeInteractable::interactTime)
        .Field("activateOn", &GenericTimeInteractable::activateOn)
        .Field("triggerAction", &GenericTimeInteractable::triggerAction)
        .Field("loadingUIOverride", &GenericTimeInteractable::loadingUIOverride)
        .Field("timeTriggers", &GenericTimeInteractable::timeTriggers)
        .Field("automaticReActivateTime", &GenericTimeInteractable::automaticReActivateTime)
        .Field("resetProgressCooldown", &GenericTimeInteractable::resetProgressCooldown)
        .Field("restartAfterExit", &GenericTimeInteractable::restartAfterExit)
        .Field("onActivated", &GenericTimeInteractable::onActivated)
        .Field("onSequenceStart", &GenericTimeInteractable::onSequenceStart)
        .Field("onSequenceStopped", &GenericTimeInteractable::onSequenceStopped)
        .Field("onSequenceComplete", &GenericTimeInteractable::onSequenceComplete)
        .State("Active", &GenericTimeInteractable::active)
        .State("Completed", &GenericTimeInteractable::completed)
        .State("timeProgress", &GenericTimeInteractable::timeProgress)
        .Action("Activate", &GenericTimeInteractable::Activate)
        .Action("Complete", &GenericTimeInteractable::Complete)
        .Action("StartReActivateTimer", &GenericTimeInteractable::StartReActivateTimer)
        .Action("StopReActivateTimer", &GenericTimeInteractable::StopReActivateTimer);
}

void GenericTimeInteractable::OnCreate() {
    if (activateOn == ExecuteOnType::OnCreation) Activate(true);
}

void GenericTimeInteractable::OnStart() {
    if (activateOn == ExecuteOnType::BeforeFirstFrame) Activate(true);
}

void GenericTimeInteractable::Initialize(Levels::Level& level, engine::Callback<> onInitialized) {
    LevelElement::Initialize(level, std::move(onInitialized));
    if (loadingUIOverride) {
        loadingUIOverride->Initialize();
        // That has hidden the ring, which an activation before the level's start could not show.
        if (active) loadingUIOverride->UpdateVisibility(true, false);
    }
    OnInitialized();
}

void GenericTimeInteractable::Activate(bool force) {
    if (active && !force) return;

    timeProgress = 0;
    ReleaseHolder();
    StopHold();
    if (loadingUIOverride) {
        loadingUIOverride->UpdateVisibility(true, true);
        loadingUIOverride->UpdateTimeFill(0);
    }
    completed = false;
    active = true;
    OnActivate();
    onActivated.Raise(*this);
}

void GenericTimeInteractable::OnInteractionEnter(Pawn&) {
    if (active) onInteractEnter.Raise();
}

// The holder is chosen here and not on entering, so a pawn already on the spot when it becomes
// active, or when the last holder leaves, can take over without stepping off. While there is a
// holder the first check returns, so onInteractStay is raised once per takeover.
void GenericTimeInteractable::OnInteractionStay(Pawn& pawn) {
    if (!active || pawnInteract) return;

    // A reset still pending from the last holder would zero the progress in the middle of this
    // hold.
    progressReset.Stop();
    if (triggerAction && !pawn.Inventory()->IsEmpty()) pawn.Inventory()->ToggleItemVisibility(false);
    pawnInteract = pawn;
    Interact();
    onInteractStay.Raise();
}

void GenericTimeInteractable::OnInteractionExit(Pawn& pawn) {
    // Any pawn's exit counts here, since Complete has already let go of the holder.
    if (completed && restartAfterExit) return Activate(false);
    if (!active) return;

    if (pawnInteract.Get() == &pawn) OnHolderLeft();
    onInteractExit.Raise();
}

// With a resetProgressCooldown of 3, a holder leaving at 0.4 leaves that 0.4 behind, and whoever
// takes over within 3 seconds goes on from there. After that, or without a cooldown, the next hold
// starts at 0.
void GenericTimeInteractable::OnHolderLeft() {
    if (loadingUIOverride) loadingUIOverride->UpdateTimeFill(resetProgressCooldown ? timeProgress : 0);
    ReleaseHolder();
    StopHold();
    if (resetProgressCooldown) {
        progressReset = Start(ResetProgressLater());
    } else {
        timeProgress = 0;
    }
}

engine::Routine GenericTimeInteractable::ResetProgressLater() {
    co_await engine::RealSeconds(*resetProgressCooldown);
    timeProgress = 0;
}

void GenericTimeInteractable::Interact() {
    if (!hold) hold = Start(Hold());
}

engine::Routine GenericTimeInteractable::Hold() {
    onSequenceStart.Raise(*this);
    if (triggerAction && pawnInteract) pawnInteract->Actions()->ExecuteAction(*triggerAction);

    while (timeProgress < 1) {
        // With an interactTime of 2 and frames of 0.5 seconds, each pass adds 0.25 and the fourth
        // reaches 1. A time of 0 or less fills it in one pass and avoids the division.
        timeProgress = interactTime > 0 ? timeProgress + engine::Time::Delta() / interactTime : 1;
        ShowProgress();
        TimeTriggerCheck();
        co_await engine::NextFrame{};
    }
    // Lets go of the handle first, so that the Stop in Complete does not act on the very routine
    // that is calling it.
    hold = {};
    Complete();
}

void GenericTimeInteractable::ShowProgress() {
    if (loadingUIOverride) {
        loadingUIOverride->UpdateTimeFill(timeProgress);
    } else if (const auto player = pawnInteract.As<Player>()) {
        player->UpdateLoadUI(true, timeProgress);
    }
}

void GenericTimeInteractable::TimeTriggerCheck() {
    TimeInteractTrigger::FireReached(timeTriggers, timeProgress);
}

// Reports a stop only if a hold was running. Complete stops the handle directly instead, so
// finishing does not raise onSequenceStopped.
void GenericTimeInteractable::StopHold() {
    if (!hold) return;
    hold.Stop();
    onSequenceStopped.Raise(*this);
}

void GenericTimeInteractable::ReleaseHolder() {
    const engine::Ref<Pawn> pawn = std::exchange(pawnInteract, {});
    if (!pawn) return;

    if (const auto player = pawn.As<Player>()) player->UpdateLoadUI(false, timeProgress);
    if (triggerAction) pawn->Actions()->ExecuteAction(PawnAction::Idle);
    pawn->Inventory()->ToggleItemVisibility(true);
}

void GenericTimeInteractable::Complete() {
    if (!active) return;

    const engine::Ref<Pawn> pawn = pawnInteract;
    hold.Stop();
    ReleaseHolder();
    if (loadingUIOverride) loadingUIOverride->UpdateVisibility(false, true);

    // Both flags change before the event, because a listener may activate the spot again, as the
    // pool does when it picks the same member. Then completed is false by the time of the timer
    // call, which does nothing.
    completed = true;
    active = false;
    onSequenceComplete.Raise(*this);
    StartReActivateTimer();
    OnCompleted(pawn);
}

void GenericTimeInteractable::StartReActivateTimer() {
    if (!completed || !automaticReActivateTime) return;
    reActivation.Stop();
    reActivation = Start(ReActivateLater());
}

engine::Routine GenericTimeInteractable::ReActivateLater() {
    co_await engine::Seconds(*automaticReActivateTime);
    // Not forced, so a spot that something else has activated meanwhile keeps its hold.
    Activate(false);
}

void GenericTimeInteractablePool::Describe(engine::Type<GenericTimeInteractablePool>& type) {
    type.Field("interactables", &GenericTimeInteractablePool::interactables)
        .Action("Activate", &GenericTimeInteractablePool::Activate);
}

void GenericTimeInteractablePool::Activate() {
    if (interactables.empty() || IsAnyInteractableActive()) return;

    GenericTimeInteractable& chosen = *CollectionExt::GetRandomElement(interactables);
    chosen.Activate(false);
    chosen.onSequenceComplete.Add(this, &GenericTimeInteractablePool::OnInteractableCompleted);
}

bool GenericTimeInteractablePool::IsAnyInteractableActive() const {
    return std::ranges::any_of(interactables, &GenericTimeInteractable::Active);
}

void GenericTimeInteractablePool::OnInteractableCompleted(GenericTimeInteractable& interactable) {
    // Has to come before Activate, which may pick this same member and subscribe again. Removing
    // afterwards would take away the new subscription, and the pool would stop picking.
    interactable.onSequenceComplete.Remove(engine::Owner(this));
    Activate();
}
