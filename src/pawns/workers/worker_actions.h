#pragma once
#include "pawns/actions/pawn_actions.h"

class Bot;

/// A worker touches only the colliders directly under the nav point that it has been sent to. While it has none, it
/// stays in touch with what it touched last: that is how a painter goes on spraying on its way round the car.
class BotWorkerActions : public PawnActions {
public:
    static void Describe(engine::Type<BotWorkerActions>& type);
    void Setup() override;

    /// Leaves everything now, so that the next contact is a new arrival.
    void LetGo() { ExitUndriven(); }

private:
    void OnPhysicsStep() override;

    bool IsAtTarget(const Reached& reached) const;

    float interactionRadius = 2;  ///< Of the sphere that it reaches into, and how far ahead that lies.
    engine::LayerMask interactableLayer;

    engine::Ref<Bot> bot;
    Reach ahead;
};
