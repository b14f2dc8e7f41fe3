/*
 * Files colliders in bounding-volume trees, one for each layer in use on each shelf, and searches
 * only the trees that can hold a match. Moving or removing a collider has to find its tree again,
 * so its layer and its two filed flags must not change while it has a leaf. The searches share one
 * result list, and each overwrites the answer before it.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <bit>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collider.h"

namespace engine {
namespace {

/// A collider that has moved is filed with this much room around it, so that it need not be filed again every step.
constexpr float RoomToMove = 1;
/// Trees that grow one leaf at a time grow lopsided. One is rebuilt when it has doubled, plus this many leaves.
constexpr int GrowthBeforeRebuild = 32;
/// Below this many leaves a rebuild searches for the best pairs, which is slow but thorough.
constexpr int ThoroughRebuildLeaves = 4;

btDbvtVolume ToBullet(const Bounds& bounds) {
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

struct Gatherer final : btDbvt::ICollide {
    explicit Gatherer(std::vector<Collider*>& found) : found(found) {}
    using ICollide::Process;
    // The data of a leaf is the collider pointer that `Place` gave to `insert`.
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }

    std::vector<Collider*>& found;
};

}  // namespace

struct ColliderIndex::Tree {
    void Balance() {
        // A new tree is first rebuilt at 32 leaves, and if it keeps growing, next at 2 * 32 + 32 =
        // 96. Searches call this, not `Place`, so a whole batch of new colliders costs one
        // rebuild.
        if (nodes.m_leaves < 2 * balancedLeaves + GrowthBeforeRebuild) return;
        // The rebuild keeps the leaf nodes and replaces those above them, so each `indexLeaf`
        // stays valid.
        nodes.optimizeTopDown(ThoroughRebuildLeaves);
        balancedLeaves = nodes.m_leaves;
    }

    btDbvt nodes;
    btNodeStack searchStack;
    int balancedLeaves = 0;
};

ColliderIndex::ColliderIndex() = default;
ColliderIndex::~ColliderIndex() = default;

ColliderIndex::Shelf& ColliderIndex::ShelfOf(const Collider& collider) {
    // Bit 0 stands for a body and bit 1 for a trigger, so a body's trigger is on shelf 3. `Gather`
    // reads the same bits.
    return shelves[(collider.filedWithBody ? 1 : 0) + (collider.filedAsTrigger ? 2 : 0)];
}

void ColliderIndex::Place(Collider& collider) {
    btDbvtVolume bounds = ToBullet(collider.placedBounds);
    if (collider.indexLeaf) {
        Tree& tree = *ShelfOf(collider).trees[static_cast<std::size_t>(collider.layer.Index())];
        // Does nothing while the new bounds fit inside the leaf's. Otherwise the leaf is filed
        // again with the room added on every side: at 0.3 a step in one direction, that lasts
        // three steps and the fourth files it anew.
        tree.nodes.update(static_cast<btDbvtNode*>(collider.indexLeaf), bounds, RoomToMove);
        return;
    }

    // Where it is filed is kept, because its body may die before it leaves.
    collider.filedWithBody = static_cast<bool>(collider.body);
    collider.filedAsTrigger = collider.isTrigger;
    Shelf& shelf = ShelfOf(collider);
    std::unique_ptr<Tree>& tree = shelf.trees[static_cast<std::size_t>(collider.layer.Index())];
    if (!tree) tree = std::make_unique<Tree>();
    shelf.used = shelf.used | LayerMask::Of(collider.layer);
    // Filed without extra room at first, so scenery that stays put keeps tight bounds.
    collider.indexLeaf = tree->nodes.insert(bounds, &collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (!collider.indexLeaf) return;
    Tree& tree = *ShelfOf(collider).trees[static_cast<std::size_t>(collider.layer.Index())];
    tree.nodes.remove(static_cast<btDbvtNode*>(std::exchange(collider.indexLeaf, nullptr)));
    // Lets the threshold fall with the tree. One balanced at 500 leaves and then emptied would
    // otherwise grow to 1032 before its next rebuild.
    tree.balancedLeaves = std::min(tree.balancedLeaves, tree.nodes.m_leaves);
}

const std::vector<Collider*>& ColliderIndex::Near(const Bounds& bounds, LayerMask layers, Sought sought) {
    Gather(bounds, layers, sought);
    // The order in which a tree yields its leaves depends on its shape, so sorting by id keeps
    // answers repeatable.
    std::ranges::sort(found, {}, &Collider::InstanceId);
    return found;
}

const std::vector<Collider*>& ColliderIndex::Touching(const Volume& volume, LayerMask layers) {
    Near(volume.GetBounds(), layers);
    // The first pass compares only boxes, some with room added. This one tests the exact volumes,
    // and erasing keeps the order.
    std::erase_if(found, [&](const Collider* collider) { return !collider->placed.Overlaps(volume); });
    return found;
}

const std::vector<Collider*>& ColliderIndex::NearInAnyOrder(const Bounds& bounds, LayerMask layers, Sought sought) {
    Gather(bounds, layers, sought);
    return found;
}

bool ColliderIndex::Meets(const Collider& collider, const Bounds& bounds) const {
    // Compares with the leaf's own volume, room included, because that is what a search meets.
    return Intersect(static_cast<const btDbvtNode*>(collider.indexLeaf)->volume, ToBullet(bounds));
}

void ColliderIndex::Gather(const Bounds& bounds, LayerMask layers, Sought sought) {
    found.clear();
    Gatherer gatherer(found);
    const btDbvtVolume searched = ToBullet(bounds);
    const auto search = [&](Shelf& shelf) {
        // Visits the set bits from the lowest up, clearing each in turn: 0b1010 gives layers 1 and
        // 3. A bit in `used` means that the tree exists.
        for (std::uint32_t left = layers.bits & shelf.used.bits; left != 0; left &= left - 1) {
            Tree& tree = *shelf.trees[static_cast<std::size_t>(std::countr_zero(left))];
            tree.Balance();
            tree.nodes.collideTVNoStackAlloc(tree.nodes.m_root, searched, tree.searchStack, gatherer);
        }
    };
    for (std::size_t shelf = 0; shelf < shelves.size(); ++shelf) {
        const bool ofBody = (shelf & 1) != 0;
        const bool ofTriggers = (shelf & 2) != 0;
        // Colliders of bodies are always searched, and `sought` can only leave out scenery or
        // triggers.
        if ((ofBody || sought.scenery) && (!ofTriggers || sought.triggers)) search(shelves[shelf]);
    }
}

}  // namespace engine
