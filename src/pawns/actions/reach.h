#pragma once
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "pawns/actions/interactable.h"

/// A collider within a pawn's reach, with the interactables on its object and above it.
struct Reached {
    /// The nearest of that kind, if it has not been destroyed in the meantime.
    template <class Kind>
    Kind* Find() const {
        for (const engine::Ref<engine::Component>& interactable : interactables) {
            if (Kind* match = interactable ? interactable->As<Kind>() : nullptr) return match;
        }
        return nullptr;
    }

    engine::Ref<engine::Collider> collider;
    /// Held as components, which tell cheaply which kinds they are.
    std::vector<engine::Ref<engine::Component>> interactables;
};

/// Asks physics what a pawn can touch. It keeps its memory from step to step.
class Reach {
public:
    /// In the query's order, without the colliders that belong to no interactable. Holds until the next scan.
    std::span<const Reached> Scan(const engine::Volume& volume, engine::LayerMask layers);

private:
    engine::ColliderList colliders;
    std::vector<Reached> reached;
};
