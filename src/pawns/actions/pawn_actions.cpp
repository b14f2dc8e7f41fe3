/*
 * Keeps a pawn's current action and the list of interactables it is in touch with. An action other
 * than idle blocks further ones until it is finished, by a call or by its timer, and idle follows
 * a physics step later. For contacts, `Drive` marks what was found in this step and enters or
 * stays, and `ExitUndriven` then leaves the rest and clears the marks for the next step.
 */
#include "pawns/actions/pawn_actions.h"

#include <algorithm>

#include "engine/data/type.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/pawn.h"
#include "world/items/resource_pickup.h"

namespace {

bool Holds(const std::vector<engine::Ref<IInteractable>>& list, const IInteractable* interactable) {
    return std::ranges::find(list, interactable, &engine::Ref<IInteractable>::Get) != list.end();
}

}  // namespace

void PawnActions::Describe(engine::Type<PawnActions>& type) {
    type.State("pawnAction", &PawnActions::pawnAction).Action("FinishCurrentAction", &PawnActions::FinishCurrentAction);
}

void PawnActions::Setup() {
    PawnComponent::Setup();
    ExecuteAction(PawnAction::Idle);
}

void PawnActions::ExecuteAction(PawnAction action, int animationId, float autoFinishAfter) {
    if (action != PawnAction::Idle && !actionAvailable) return;
    pawnAction = action;
    currentActionAnimationId = animationId;
    // Only idle leaves the pawn free to begin something else.
    actionAvailable = action == PawnAction::Idle;
    GetPawn()->Graphics()->CurrentSkin()->SetAction(action, animationId);
    if (autoFinishAfter > 0) Start(FinishAfter(autoFinishAfter, action));
}

void PawnActions::FinishCurrentAction() {
    actionAvailable = true;
    Start(GoIdleUnlessBusy());
}

void PawnActions::Interact(IInteractable& interactable) {
    if (Holds(interactables, &interactable)) return interactable.OnInteractionStay(*GetPawn());
    // Listed before the call, so that a handler that interacts again gets a stay and not a second
    // enter.
    interactables.emplace_back(interactable);
    interactable.OnInteractionEnter(*GetPawn());
}

void PawnActions::Drive(const engine::Ref<IInteractable>& interactable) {
    driven.push_back(interactable);
    Interact(*interactable);
}

void PawnActions::DrivePickup(const Reached& reached, ResourcePickupType pickupType) {
    ResourcePickup* const item = reached.Find<ResourcePickup>();
    if (item && item->Data()->PickupType() == pickupType) Drive(item);
}

void PawnActions::ExitUndriven() {
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (auto index = std::ssize(interactables) - 1; index >= 0; --index) {
        IInteractable* const interactable = interactables[static_cast<std::size_t>(index)].Get();
        // A reference that has become null falls through: it is dropped from the list without an
        // exit.
        if (interactable && Holds(driven, interactable)) continue;
        interactables.erase(interactables.begin() + index);
        if (interactable) interactable->OnInteractionExit(*GetPawn());
    }
    driven.clear();
}

engine::Routine PawnActions::FinishAfter(float seconds, PawnAction action) {
    co_await engine::Seconds(seconds);
    // The timer keeps running when its action is finished early, and must not end a different one
    // begun since.
    if (pawnAction == action) FinishCurrentAction();
}

engine::Routine PawnActions::GoIdleUnlessBusy() {
    co_await engine::NextPhysicsStep{};
    // False when another action has begun during the wait; going idle would cut it short, as idle
    // is never refused.
    if (actionAvailable) ExecuteAction(PawnAction::Idle);
}
