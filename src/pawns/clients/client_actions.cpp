/*
 * Each physics step, drives the client's current target if one of its colliders lies in the sphere
 * ahead, then lets go of whatever this step did not drive.
 */
#include "pawns/clients/client_actions.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "pawns/clients/client.h"

void ClientActions::Describe(engine::Type<ClientActions>& type) {
    type.Base<PawnActions>()
        .Field("interactionRadius", &ClientActions::interactionRadius)
        .Field("interactableLayerMask", &ClientActions::interactableLayerMask);
}

void ClientActions::Setup() {
    PawnActions::Setup();
    client = GetComponent<Client>();
}

void ClientActions::OnPhysicsStep() {
    if (const auto target = client->TargetInteractable(); target && IsInReach(*target)) Drive(target);
    // Runs without a target too, so an interaction from an earlier step still ends once the target
    // is cleared.
    ExitUndriven();
}

bool ClientActions::IsInReach(const IInteractable& target) {
    // One radius ahead, so with the default 2 the sphere spans 0 to 4 units in front.
    const engine::Vec3 center = Object().Position() + Object().Forward() * interactionRadius;
    const engine::SceneObject& object = target.InteractableObject();
    return std::ranges::any_of(ahead.Scan(engine::Volume::Sphere(center, interactionRadius), interactableLayerMask),
                               [&object](const Reached& reached) { return &reached.collider->Object() == &object; });
}
