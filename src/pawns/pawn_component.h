#pragma once
#include "engine/scene/component.h"

class Pawn;

/// A part of a pawn. The pawn sets its parts up in one pass, in the order in which its template lists them.
class PawnComponent : public engine::Component {
public:
    /// An override calls this first.
    virtual void Setup();

    engine::Ref<Pawn> GetPawn() const { return pawn; }

private:
    engine::Ref<Pawn> pawn;
};
