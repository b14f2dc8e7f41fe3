/*
 * Finds the pawn on the part's own object during setup.
 */
#include "pawns/pawn_component.h"

#include "pawns/pawn.h"

void PawnComponent::Setup() {
    pawn = GetComponent<Pawn>();
}
