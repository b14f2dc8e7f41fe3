#pragma once
#include "engine/scene/component.h"

class Pawn;

/// A component that pawns use by coming near. It needs a collider, on its own object or below it, on a layer that the
/// pawn reaches for. Whom it serves is its own decision, and so is raising its three events.
class IInteractable {
public:
    /// Adds the three events to an implementer's description.
    template <class T>
    static void DescribeEvents(engine::Type<T>& type) {
        type.Field("onInteractEnter", &IInteractable::onInteractEnter)
            .Field("onInteractStay", &IInteractable::onInteractStay)
            .Field("onInteractExit", &IInteractable::onInteractExit);
    }

    engine::SceneObject& InteractableObject() const { return dynamic_cast<const engine::Component&>(*this).Object(); }
    engine::Event<>& OnInteractEnter() { return onInteractEnter; }
    engine::Event<>& OnInteractStay() { return onInteractStay; }
    engine::Event<>& OnInteractExit() { return onInteractExit; }

    /// Enter comes once, then stay in every physics step (once for each collider in reach), then exit.
    /// A pawn whose actions are switched off sends neither stay nor exit until they are on again.
    virtual void OnInteractionEnter(Pawn& pawn) = 0;
    virtual void OnInteractionStay(Pawn& pawn) = 0;
    virtual void OnInteractionExit(Pawn& pawn) = 0;

protected:
    ~IInteractable() = default;

    engine::Event<> onInteractEnter;
    engine::Event<> onInteractStay;
    engine::Event<> onInteractExit;
};
