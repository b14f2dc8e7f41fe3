/*
 * Runs jobs in which a pawn has to stay at a spot until a timer fills. `InteractStay` checks the
 * pawn, uses up an item if one is wanted and starts `StartSequence`, which raises `timeProgress`
 * from 0 to 1 frame by frame, then releases the pawn, hands out any item and completes the hold.
 * Leaving early goes through `BreakOff`, which stops the routine and either clears the progress or
 * keeps it for a cooldown. `CarTimeSequence` opens all holds together and ends the stage when none
 * is incomplete.
 */
#include "cars/jobs/timed_hold.h"

#include "cars/pitstop/car_pit_stop.h"
#include "core/helpers/routine_ext.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "ui/displays/generic_loading_ui.h"
#include "world/items/resource_pickup.h"

void CarTimeInteractable::Describe(engine::Type<CarTimeInteractable>& type) {
    type.Base<CarSequenceInteractable>()
        .Field("interactTime", &CarTimeInteractable::interactTime)
        .Field("disableWhenCarry", &CarTimeInteractable::disableWhenCarry)
        .Field("takeResourceType", &CarTimeInteractable::takeResourceType)
        .Field("giveResourceOnComplete", &CarTimeInteractable::giveResourceOnComplete)
        .Field("triggerAction", &CarTimeInteractable::triggerAction)
        .Field("loadingUIOverride", &CarTimeInteractable::loadingUIOverride)
        .Field("timeTriggers", &CarTimeInteractable::timeTriggers)
        .Field("resetProgressCooldown", &CarTimeInteractable::resetProgressCooldown)
        .Field("onSequenceStart", &CarTimeInteractable::onSequenceStart)
        .Field("onSequenceStopped", &CarTimeInteractable::onSequenceStopped)
        .Field("onSequenceComplete", &CarTimeInteractable::onSequenceComplete)
        .State("timeProgress", &CarTimeInteractable::timeProgress)
        .State("ResourceTaken", &CarTimeInteractable::resourceTaken)
        .Action("ResetTimeTriggers", &CarTimeInteractable::ResetTimeTriggers);
}

void CarTimeInteractable::ResetTimeTriggers() {
    for (TimeInteractTrigger& trigger : timeTriggers) trigger.Reset();
}

void CarTimeInteractable::OnCreate() {
    if (giveResourceOnComplete) {
        giveResourceOnComplete->ToggleCollision(false);
        giveResourceOnComplete->ToggleTrail(false);
    }
    if (loadingUIOverride) loadingUIOverride->Initialize();
}

void CarTimeInteractable::InteractActivated() {
    if (loadingUIOverride) loadingUIOverride->UpdateVisibility(true, true);
}

void CarTimeInteractable::InteractCompleted() {
    if (loadingUIOverride) loadingUIOverride->UpdateVisibility(false, true);
}

void CarTimeInteractable::InteractStay(Pawn& pawn) {
    if (pawnInteract) return;
    // The countdown stops even for a pawn that is turned away below. When that pawn leaves,
    // `InteractExit` calls `BreakOff`, which starts it afresh, so kept progress still runs out.
    resetProgressSequence.Stop();
    if (NeedsResource()) {
        resourceTaken = UseUp(pawn, *takeResourceType);
        if (!resourceTaken) return;
    }
    PawnStackInventory& stack = *pawn.Inventory();
    // Checked after the item has been used up, so a pawn that brought nothing else counts as
    // having empty hands.
    if (disableWhenCarry && !stack.IsEmpty()) return;
    if (triggerAction && !stack.IsEmpty()) stack.ToggleItemVisibility(false);

    // Must be set before the routine starts, which works on `pawnInteract`.
    pawnInteract = pawn;
    if (!interactSequence) {
        SoundSystem::Instance()->StartInteraction(Object().Position());
        interactSequence = Start(StartSequence());
    }
    onInteractStay.Raise();
}

void CarTimeInteractable::InteractExit(Pawn& pawn) {
    // A bystander's leaving must not disturb the pawn at work.
    if (!pawnInteract || IsServing(pawn)) BreakOff();
    onInteractExit.Raise();
}

// Also runs when nobody is at work, and then only deals with the progress and its countdown.
void CarTimeInteractable::BreakOff() {
    // Done first, so that the display further down shows the value that a later hold will start
    // from.
    if (!resetProgressCooldown.Enabled()) timeProgress = 0;
    if (pawnInteract) {
        if (loadingUIOverride) {
            loadingUIOverride->UpdateTimeFill(timeProgress);
        } else if (pawnInteract->IsPlayer()) {
            SoundSystem::Instance()->CancelInteraction();
        }
        // Must come before the reference is cleared, as `ReleasePawn` reaches the pawn through it.
        ReleasePawn();
        pawnInteract = nullptr;
    }
    if (interactSequence) {
        interactSequence.Stop();
        onSequenceStopped.Raise();
    }
    if (resetProgressCooldown.Enabled()) RoutineExt::Restart(resetProgressSequence, *this, ResetProgressSequence());
}

// Undoes what the hold did to the pawn: the ring, the action and the hidden stack. Needs
// `pawnInteract` to be set. For a pawn that is not a player the cast gives null and the ring is
// skipped.
void CarTimeInteractable::ReleasePawn() {
    if (const auto player = pawnInteract.As<Player>()) player->UpdateLoadUI(false, 0);
    if (triggerAction) pawnInteract->Actions()->ExecuteAction(PawnAction::Idle);
    pawnInteract->Inventory()->ToggleItemVisibility(true);
}

engine::Routine CarTimeInteractable::StartSequence() {
    onSequenceStart.Raise();
    if (triggerAction) pawnInteract->Actions()->ExecuteAction(*triggerAction);

    // Resumes from whatever progress was kept. With an `interactTime` of 4, a hold broken off
    // after 1 second stands at 0.25 and needs 3 more.
    while (timeProgress < 1) {
        // A time of zero or less fills the hold in one pass and avoids dividing by zero.
        timeProgress = interactTime > 0 ? timeProgress + engine::Time::Delta() / interactTime : 1;
        ShowProgress();
        // Called before the loop tests the progress again, so the triggers also get to see the
        // final value of 1 or a little more.
        TimeInteractTrigger::FireReached(timeTriggers, timeProgress);
        co_await engine::NextFrame{};
    }
    if (pawnInteract) ReleasePawn();
    GivePawnResource();
    onSequenceComplete.Raise();
    Complete();
}

// A pawn that is not a player gets no display unless the hold has its own.
void CarTimeInteractable::ShowProgress() {
    if (loadingUIOverride) {
        loadingUIOverride->UpdateTimeFill(timeProgress);
    } else if (const auto player = pawnInteract.As<Player>()) {
        player->UpdateLoadUI(true, timeProgress);
    }
}

engine::Routine CarTimeInteractable::ResetProgressSequence() {
    // Counts real seconds, while the hold itself fills in game time, so the two run apart when
    // game time is scaled.
    co_await engine::RealSeconds(resetProgressCooldown.Value());
    timeProgress = 0;
    if (loadingUIOverride) loadingUIOverride->UpdateTimeFill(0);
}

void CarTimeInteractable::GivePawnResource() {
    // Emptied as it is read, so the item is handed out at most once.
    const auto item = std::exchange(giveResourceOnComplete, {});
    if (!item) return;
    HandOver(*item);
    // The owner must be a `CarTimeSequence`, as the result of the cast is used unchecked.
    Sequence().As<CarTimeSequence>()->OnResourceConsumed(item->Type());
}

void CarTimeSequence::Describe(engine::Type<CarTimeSequence>& type) {
    type.Base<CarPitStopSequence>()
        .Field("interactableActivation", &CarTimeSequence::interactableActivation)
        .Field("timeInteractables", &CarTimeSequence::timeInteractables);
}

// Gives the first incomplete hold in list order, wherever the player is.
std::optional<engine::Vec3> CarTimeSequence::NextPlace(engine::Vec3) const {
    return PlaceOf(GetIncompleteInteractable().Get());
}

void CarTimeSequence::OnResourceConsumed(ResourceType type) {
    carPitStop->ConfirmResource(type, 1, {this, &CarTimeSequence::Complete});
}

void CarTimeSequence::OnActivated() {
    if (interactableActivation == InteractableActivation::AllAtOnce) ActivateAll(timeInteractables);
}

// The holds may finish in any order; only the one that leaves none incomplete ends the stage.
void CarTimeSequence::OnInteractableComplete(CarSequenceInteractable&) {
    if (!GetIncompleteInteractable()) carPitStop->CompleteCurrentStage();
}
