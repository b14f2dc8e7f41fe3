#pragma once
#include "pawns/actions/pawn_actions.h"

class Client;

/// A client touches nothing but its `TargetInteractable`, whose collider must be on that component's own object.
class ClientActions : public PawnActions {
public:
    static void Describe(engine::Type<ClientActions>& type);
    void Setup() override;

private:
    void OnPhysicsStep() override;
    bool IsInReach(const IInteractable& target);

    float interactionRadius = 2;  ///< Of the sphere that it reaches into, and how far ahead that lies.
    engine::LayerMask interactableLayerMask;

    engine::Ref<Client> client;
    Reach ahead;
};
