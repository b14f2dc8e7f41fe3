#include "engine/physics/capsule_box.h"

#include <algorithm>
#include <array>
#include <new>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

/// Nearer than this, in units, the segment is taken to meet the core. There the general search goes over to a
/// penetration search, and its answer is the one to give.
constexpr btScalar MeetingDistance = 1e-2f;

btVector3 ClampToBox(const btVector3& point, const btVector3& half) {
    return {std::clamp(point.x(), -half.x(), half.x()), std::clamp(point.y(), -half.y(), half.y()),
            std::clamp(point.z(), -half.z(), half.z())};
}

/// The share of the way from `start` along `along` that comes nearest to the box of half extents `half` about the
/// origin. Along the segment the squared distance is convex and, between the places where a coordinate crosses a
/// face, quadratic, so the least of the pieces' minima is the minimum.
btScalar NearestShare(const btVector3& start, const btVector3& along, const btVector3& half) {
    std::array<btScalar, 8> cuts{0, 1};
    std::size_t count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) continue;
        for (const btScalar face : {-half[axis], half[axis]}) {
            const btScalar share = (face - start[axis]) / along[axis];
            if (share > 0 && share < 1) cuts[count++] = share;
        }
    }
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));

    const auto squaredDistance = [&](btScalar share) {
        const btVector3 point = start + along * share;
        return (point - ClampToBox(point, half)).length2();
    };
    btScalar nearest = 0;
    btScalar least = squaredDistance(0);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const btScalar from = cuts[i];
        const btScalar to = cuts[i + 1];
        const btVector3 middle = start + along * ((from + to) / 2);
        // Within the piece the squared distance is the sum, over the coordinates outside the box, of
        // (start - face + share * along)^2; its slope is zero where share = -lift / steepness.
        btScalar lift = 0;
        btScalar steepness = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (middle[axis] >= -half[axis] && middle[axis] <= half[axis]) continue;
            const btScalar face = middle[axis] > 0 ? half[axis] : -half[axis];
            lift += (start[axis] - face) * along[axis];
            steepness += along[axis] * along[axis];
        }
        // A flat piece is a stretch of the segment that lies along a face, all of it equally near, and its middle
        // stands for it.
        const bool flat = steepness == 0;
        const btScalar share = flat ? (from + to) / 2 : std::clamp(-lift / steepness, from, to);
        if (const btScalar squared = squaredDistance(share); squared < least || (flat && squared == least)) {
            nearest = share;
            least = squared;
        }
    }
    return nearest;
}

/// The search on the capsule's segment against the box's core. The margins are added back as the general search
/// adds them: the distance loses both, the point on the second shape moves out by its own along the normal.
class CapsuleBoxAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second, bool boxFirst, btCollisionAlgorithmCreateFunc& general)
        : btActivatingCollisionAlgorithm(info, first, second),
          manifold(info.m_manifold),
          boxFirst(boxFirst),
          general(general) {}

    ~CapsuleBoxAlgorithm() override {
        if (deep) {
            deep->~btCollisionAlgorithm();
            m_dispatcher->freeCollisionAlgorithm(deep);
        }
        if (ownManifold) m_dispatcher->releaseManifold(manifold);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* result) override {
        if (!manifold) {
            manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
            ownManifold = true;
        }
        result->setPersistentManifold(manifold);

        const btCollisionObjectWrapper& capsuleSide = boxFirst ? *second : *first;
        const btCollisionObjectWrapper& boxSide = boxFirst ? *first : *second;
        const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide.getCollisionShape());
        const auto& box = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());
        const btTransform& boxPose = boxSide.getWorldTransform();
        const btTransform inBox = boxPose.inverseTimes(capsuleSide.getWorldTransform());
        btVector3 end(0, 0, 0);
        end[capsule.getUpAxis()] = capsule.getHalfHeight();
        const btVector3 start = inBox(-end);
        const btVector3 along = inBox(end) - start;
        const btVector3& half = box.getHalfExtentsWithoutMargin();
        const btVector3 onSegment = start + along * NearestShare(start, along, half);
        const btVector3 onCore = ClampToBox(onSegment, half);
        const btScalar coreDistance = (onSegment - onCore).length();

        if (coreDistance < MeetingDistance) {
            Deep(first, second).processCollision(first, second, dispatchInfo, result);
        } else {
            // The general search hands on a point within the margins and the breaking threshold, and the manifold
            // takes it only within the threshold, so it is left to the manifold to choose.
            const btScalar radius = capsule.getRadius();
            const btScalar margin = box.getMargin();
            const btScalar distance = coreDistance - radius - margin;
            const btVector3 normal = boxPose.getBasis() * ((onSegment - onCore) / coreDistance);
            if (boxFirst) {
                result->addContactPoint(-normal, boxPose(onSegment) - normal * radius, distance);
            } else {
                result->addContactPoint(normal, boxPose(onCore) + normal * margin, distance);
            }
        }
        if (ownManifold) result->refreshContactPoints();
    }

    /// The world steps discretely, so nothing asks for a time of impact.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold && ownManifold) manifolds.push_back(manifold);
    }

private:
    /// Made at the first deep overlap, and writing into this pair's manifold, which it leaves to this to refresh.
    btCollisionAlgorithm& Deep(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second) {
        if (!deep) {
            btCollisionAlgorithmConstructionInfo info(m_dispatcher, 1);
            info.m_manifold = manifold;
            deep = general.CreateCollisionAlgorithm(info, first, second);
        }
        return *deep;
    }

    btPersistentManifold* manifold;
    bool ownManifold = false;
    bool boxFirst;
    btCollisionAlgorithmCreateFunc& general;
    btCollisionAlgorithm* deep = nullptr;
};

// The dispatcher's pool hands out blocks the size of the largest algorithm of the configuration.
static_assert(sizeof(CapsuleBoxAlgorithm) <= sizeof(btConvexConvexAlgorithm));

}  // namespace

struct CapsuleBoxContacts::Maker final : btCollisionAlgorithmCreateFunc {
    Maker(bool boxFirst, btCollisionAlgorithmCreateFunc& general) : boxFirst(boxFirst), general(general) {}

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* first,
                                                   const btCollisionObjectWrapper* second) override {
        void* const memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
        return new (memory) CapsuleBoxAlgorithm(info, first, second, boxFirst, general);
    }

    bool boxFirst;
    btCollisionAlgorithmCreateFunc& general;
};

CapsuleBoxContacts::CapsuleBoxContacts(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration)
    : capsuleFirst(std::make_unique<Maker>(
          false, *configuration.getCollisionAlgorithmCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE))),
      boxFirst(std::make_unique<Maker>(
          true, *configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE))) {
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, capsuleFirst.get());
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, boxFirst.get());
}

CapsuleBoxContacts::~CapsuleBoxContacts() = default;

}  // namespace engine
