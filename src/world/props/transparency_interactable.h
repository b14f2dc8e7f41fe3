#pragma once
#include <vector>

#include "pawns/actions/interactable.h"

class Opacity;

/// Lets the player see through something while a pawn works at it.
class TransparencyInteractable : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<TransparencyInteractable>& type);

    /// It starts off, and ignores pawns while it is. Switching it off also makes everything solid again.
    void Toggle(bool on);

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnDisable() override;

    void SetSeeThrough(bool toggle);

    engine::Ref<Opacity> opacity;
    float targetAlpha = 0;
    float duration = 0.1f;  ///< Of a fade, in seconds.
    std::vector<engine::Ref<engine::SceneObject>> disableOnInteract;

    bool active = false;
    bool seeThrough = false;
};
