#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

/// Finds colliders by place. Each layer has a tree of its own, so a heap of money costs nothing to a wheel's ray.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    /// Adds the collider or moves it. To change its layer, remove it first.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// These answer with the oldest collider first, in a list that holds until the next question.
    /// `Near` may include some that lie a little outside.
    const std::vector<Collider*>& Near(const Bounds& bounds, LayerMask layers);
    const std::vector<Collider*>& Touching(const Volume& volume, LayerMask layers);

private:
    struct Tree;

    void Gather(const Bounds& bounds, LayerMask layers);

    std::array<std::unique_ptr<Tree>, Layer::Capacity> trees;
    LayerMask used;
    std::vector<Collider*> found;
};

}  // namespace engine
