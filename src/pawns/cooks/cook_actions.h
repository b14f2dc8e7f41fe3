#pragma once
#include "pawns/actions/pawn_actions.h"

class Bot;

/// A cook touches nothing but the craft point that it has been sent to.
class CookActions : public PawnActions {
public:
    static void Describe(engine::Type<CookActions>& type);
    void Setup() override;

private:
    void OnPhysicsStep() override;

    float interactionRadius = 2;  ///< Of the sphere that it reaches into, and how far ahead that lies.
    engine::LayerMask interactableLayerMask;

    engine::Ref<Bot> bot;
    Reach ahead;
};
