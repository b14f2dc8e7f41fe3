#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

namespace engine {

class Collider;

/// Finds colliders by place. Each layer has a tree of its own, so a heap of money costs nothing to a wheel's ray.
/// Within a layer, fixed scenery, which is most of a garage and never sets off a trigger that is scenery too, is filed
/// apart from the colliders of bodies, and triggers apart from solids, which is all that a pawn feeling its way looks
/// for.
class ColliderIndex {
public:
    /// Which colliders a search looks at.
    struct Sought {
        bool scenery;  ///< Those without a body.
        bool triggers;
    };
    static constexpr Sought All{.scenery = true, .triggers = true};

    ColliderIndex();
    ~ColliderIndex();

    /// Adds the collider or moves it. To change its layer or its body, remove it first.
    void Place(Collider& collider);
    void Remove(Collider& collider);

    /// These answer with the oldest collider first, in a list that holds until the next question.
    /// `Near` may include some that lie a little outside.
    const std::vector<Collider*>& Near(const Bounds& bounds, LayerMask layers, Sought sought = All);
    const std::vector<Collider*>& Touching(const Volume& volume, LayerMask layers);
    /// As `Near`, in no particular order: for a caller that puts what it makes of the answer in order itself.
    const std::vector<Collider*>& NearInAnyOrder(const Bounds& bounds, LayerMask layers, Sought sought = All);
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

    /// Solid scenery, solids of bodies, trigger scenery, triggers of bodies.
    std::array<Shelf, 4> shelves;
    std::vector<Collider*> found;
};

}  // namespace engine
