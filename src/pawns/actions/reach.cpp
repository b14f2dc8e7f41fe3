/*
 * Turns a physics overlap into the list of colliders that lead to an interactable, walking from
 * each collider's object up through its parents.
 */
#include "pawns/actions/reach.h"

namespace {

void ListInteractables(const engine::Collider& collider, std::vector<engine::Ref<engine::Component>>& found) {
    found.clear();
    for (const engine::SceneObject* object = &collider.Object(); object; object = object->Parent().Get()) {
        for (const auto& component : object->Components()) {
            if (component->As<IInteractable>()) found.emplace_back(*component);
        }
    }
}

}  // namespace

std::span<const Reached> Reach::Scan(const engine::Volume& volume, engine::LayerMask layers) {
    engine::Physics::Overlap(volume, layers, colliders);
    // The list only grows, so slots beyond the current count keep the capacity of their inner
    // vectors for later scans.
    if (reached.size() < colliders.size()) reached.resize(colliders.size());

    std::size_t count = 0;
    for (const engine::Ref<engine::Collider>& collider : colliders) {
        reached[count].collider = collider;
        ListInteractables(*collider, reached[count].interactables);
        // A slot that stays empty is overwritten by the next collider. If the second of three has
        // no interactable, the third lands in slot 1 and the count is 2.
        if (!reached[count].interactables.empty()) ++count;
    }
    return std::span(reached).first(count);
}
