#pragma once
#include "pawns/actions/pawn_actions.h"

/// The player uses whatever is just ahead, pays on the marker underfoot, and gathers money from all around.
class PlayerActions : public PawnActions {
public:
    static void Describe(engine::Type<PlayerActions>& type);

private:
    void OnPhysicsStep() override;
    void DriveAhead(const Reached& reached);
    void DriveUnderfoot(const Reached& reached);

    float interactionRadius = 2;  ///< Of the column that it reaches into, and how far ahead that stands.
    float consumableInteractionRadius = 5;
    engine::LayerMask interactableLayer;

    Reach ahead;
    Reach underfoot;
    Reach around;
};
