#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

/// Finds colliders by place. Each layer has a tree of its own, so a heap of money costs nothing to a wheel's ray, and
/// the colliders of bodies are filed apart from fixed scenery, which is most of a garage and never sets off a trigger
/// that is scenery too.
class ColliderIndex {
public:
    /// Which colliders a search looks at.
    enum class Sought { All, OfBodies };

    ColliderIndex();
    ~ColliderIndex();

    /// Adds the collider or moves it. To change its layer or its body, remove it first.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// These answer with the oldest collider first, in a list that holds until the next question.
    /// `Near` may include some that lie a little outside.
    const std::vector<Collider*>& Near(const Bounds& bounds, LayerMask layers);
    const std::vector<Collider*>& Touching(const Volume& volume, LayerMask layers);
    /// As `Near`, in no particular order: for a caller that puts what it makes of the answer in order itself.
    const std::vector<Collider*>& NearInAnyOrder(const Bounds& bounds, LayerMask layers, Sought sought = Sought::All);
    /// Whether `Near` would find this collider, which is in the index, if it were on one of the layers asked for.
    bool Meets(const Collider& collider, const Bounds& bounds) const;

private:
    struct Tree;
    struct Shelf {
        std::array<std::unique_ptr<Tree>, Layer::Capacity> trees;
        LayerMask used;
    };

    Shelf& ShelfOf(const Collider& collider);
    void Gather(const Bounds& bounds, LayerMask layers, Sought sought);

    Shelf fixed;
    Shelf ofBodies;
    std::vector<Collider*> found;
};

}  // namespace engine
