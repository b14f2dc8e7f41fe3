#pragma once
#include <span>
#include <vector>

#include "core/sound/pawn_action.h"
#include "pawns/actions/reach.h"
#include "pawns/pawn_component.h"
#include "world/resources/resource_type.h"

/// What a pawn is doing, and what it is in touch with. By itself it touches nothing: each kind of pawn derives a driver
/// that, in every physics step, scans its `Reach`, drives the kinds it cares about and ends with `ExitUndriven`.
class PawnActions : public PawnComponent {
public:
    static void Describe(engine::Type<PawnActions>& type);
    void Setup() override;

    PawnAction CurrentAction() const { return pawnAction; }
    int CurrentActionAnimationId() const { return currentActionAnimationId; }

    /// Refused while another action is unfinished, except for `Idle`, which always succeeds.
    /// With `autoFinishAfter`, in seconds, the action finishes by itself.
    virtual void ExecuteAction(PawnAction action, int animationId, float autoFinishAfter);
    /// With the action's own animation, until it is finished.
    void ExecuteAction(PawnAction action) { ExecuteAction(action, static_cast<int>(action), 0); }
    /// Frees the pawn at once. It goes idle after the next physics step, unless another action has begun by then.
    virtual void FinishCurrentAction();

    /// Enters on the first contact and stays afterwards.
    virtual void Interact(IInteractable& interactable);

protected:
    /// Interacts, and counts it as found in this step. Given by reference, which a concrete kind makes without a cast.
    void Drive(const engine::Ref<IInteractable>& interactable);
    /// Drives the item that the collider belongs to, if it is taken in this way.
    void DrivePickup(const Reached& reached, ResourcePickupType pickupType);
    /// Drives each of these kinds that the collider belongs to, in this order.
    template <class... Kinds>
    void DriveEach(const Reached& reached) {
        (DriveKind<Kinds>(reached), ...);
    }
    /// For kinds that exclude each other: drives only the first of them on the first collider that has any, of those
    /// that `considers` lets through.
    template <class... Kinds, class Filter = bool (*)(const Reached&)>
    void DriveFirst(std::span<const Reached> all, Filter considers = [](const Reached&) { return true; }) {
        for (const Reached& reached : all) {
            if (considers(reached) && (DriveKind<Kinds>(reached) || ...)) return;
        }
    }
    /// Leaves, the latest first, whatever has not been driven since the last call.
    void ExitUndriven();

private:
    template <class Kind>
    bool DriveKind(const Reached& reached) {
        Kind* const found = reached.Find<Kind>();
        if (found) Drive(found);
        return found != nullptr;
    }

    engine::Routine FinishAfter(float seconds, PawnAction action);
    engine::Routine GoIdleUnlessBusy();

    PawnAction pawnAction = PawnAction::Idle;
    int currentActionAnimationId = 0;
    bool actionAvailable = true;
    std::vector<engine::Ref<IInteractable>> interactables;
    std::vector<engine::Ref<IInteractable>> driven;
};
