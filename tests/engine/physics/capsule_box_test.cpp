#include "engine/physics/capsule_box.h"

#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

using engine::CapsuleBoxContacts;

namespace {

/// Pawn-sized: its collider is 1 wide at each side and 5 tall.
constexpr btScalar Radius = 1;
constexpr btScalar HalfHeight = 1.5f;
/// A floor, as a garage's ground is.
const btVector3 FloorHalf(20, 0.5f, 20);
constexpr btScalar Top = 0.5f;
/// Where a standing capsule's lowest point is on the floor's top face.
constexpr btScalar Standing = Top + HalfHeight + Radius;
constexpr btScalar Tolerance = 1e-4f;
/// The general search stops once the squared distance is within a millionth, which leaves its normal, and the points
/// it carries, up to about a thousandth off the exact ones. Distances agree to the tolerance.
constexpr btScalar AimTolerance = 1e-3f;

/// A collision world with one capsule, alone or as the one child of a compound, and one box.
class World {
public:
    World(bool taught, bool compound, bool boxFirst, const btTransform& boxPose) {
        if (taught) contacts = std::make_unique<CapsuleBoxContacts>(dispatcher, configuration);
        if (compound) {
            pawn = std::make_unique<btCompoundShape>(false);
            pawn->addChildShape(btTransform::getIdentity(), &capsule);
        }
        box.setWorldTransform(boxPose);
        box.setCollisionShape(&floor);
        runner.setCollisionShape(compound ? static_cast<btCollisionShape*>(pawn.get()) : &capsule);
        runner.setCollisionFlags(0);
        // The pair's first body is the one that came in first.
        for (btCollisionObject* object : boxFirst ? std::vector{&box, &runner} : std::vector{&runner, &box}) {
            world.addCollisionObject(object);
        }
    }

    ~World() {
        world.removeCollisionObject(&runner);
        world.removeCollisionObject(&box);
    }

    /// The manifold's points after a pass with the capsule at `pose`.
    std::vector<btManifoldPoint> PointsAt(const btTransform& pose) {
        runner.setWorldTransform(pose);
        world.performDiscreteCollisionDetection();
        std::vector<btManifoldPoint> points;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) points.push_back(manifold.getContactPoint(j));
        }
        return points;
    }

private:
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::unique_ptr<CapsuleBoxContacts> contacts;
    btCapsuleShape capsule{Radius, 2 * HalfHeight};
    std::unique_ptr<btCompoundShape> pawn;
    btBoxShape floor{FloorHalf};
    btCollisionObject box;
    btCollisionObject runner;
};

/// Along `loose`, if any, the two may differ.
void ExpectNear(btVector3 taught, btVector3 general, const char* what, const btVector3& loose = {0, 0, 0}) {
    taught -= loose * loose.dot(taught);
    general -= loose * loose.dot(general);
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(taught[axis], general[axis], AimTolerance) << what << " " << axis;
}

void ExpectSamePoints(const std::vector<btManifoldPoint>& taught, const std::vector<btManifoldPoint>& general,
                      const btVector3& loose = {0, 0, 0}) {
    ASSERT_EQ(taught.size(), general.size());
    for (std::size_t i = 0; i < taught.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(taught[i].getDistance(), general[i].getDistance(), Tolerance);
        ExpectNear(taught[i].m_normalWorldOnB, general[i].m_normalWorldOnB, "normal");
        ExpectNear(taught[i].m_positionWorldOnB, general[i].m_positionWorldOnB, "point on B", loose);
        ExpectNear(taught[i].m_positionWorldOnA, general[i].m_positionWorldOnA, "point on A", loose);
        EXPECT_EQ(taught[i].m_index0, general[i].m_index0);
        EXPECT_EQ(taught[i].m_index1, general[i].m_index1);
    }
}

btTransform Pose(btVector3 position, btVector3 axis = {0, 0, 1}, btScalar angle = 0) {
    return btTransform(btQuaternion(axis, angle), position);
}

struct Case {
    std::string name;
    btTransform capsule;
    btTransform box = btTransform::getIdentity();
    /// What both give, so that a case cannot pass by both giving nothing. A compound looks at its child only where
    /// their bounds meet, so that a capsule a little apart gets a point only when alone.
    std::size_t points = 1;
    std::size_t pointsInCompound = points;
    /// The segment lies along a face, and every point of the stretch that touches it is as near as any other.
    bool alongAFace = false;
};

/// Each in all four shapes of the pair: the capsule alone or in a compound, and coming into the world first or second.
template <typename Check>
void ForEachPair(const Case& pose, Check check) {
    for (const bool compound : {false, true}) {
        for (const bool boxFirst : {false, true}) {
            SCOPED_TRACE(pose.name + (compound ? ", compound" : ", alone") +
                         (boxFirst ? ", box first" : ", capsule first"));
            World taught(true, compound, boxFirst, pose.box);
            World general(false, compound, boxFirst, pose.box);
            check(taught, general, compound);
        }
    }
}

}  // namespace

TEST(CapsuleBoxContacts, GiveTheGeneralSearchesPointsInEveryPose) {
    const btTransform turned(btQuaternion(btVector3(0, 1, 0), 0.5f) * btQuaternion(btVector3(1, 0, 0), 0.2f),
                             btVector3(3, -1, 2));
    const std::vector<Case> cases = {
        {.name = "resting upright on the top", .capsule = Pose({1, Standing - 0.01f, -3})},
        {.name = "just above the top", .capsule = Pose({1, Standing + 0.01f, -3}), .pointsInCompound = 0},
        {.name = "out of reach above", .capsule = Pose({1, Standing + 0.2f, -3}), .points = 0},
        {.name = "tilted on the top", .capsule = Pose({1, Standing - 0.3f, 2}, {0, 0, 1}, 0.4f)},
        {.name = "tilted the other way", .capsule = Pose({-4, Standing - 0.4f, 2}, {1, 0, 1}, -0.5f)},
        {.name = "over an edge", .capsule = Pose({FloorHalf.x() + 0.5f, Standing - 0.1f, 0}, {0, 0, 1}, -0.3f)},
        {.name = "over a corner", .capsule = Pose({FloorHalf.x() + 0.6f, Standing - 0.6f, FloorHalf.z() + 0.6f})},
        {.name = "leaning on a side", .capsule = Pose({FloorHalf.x() + Radius + 0.43f, -1, 5}, {0, 0, 1}, 0.3f)},
        {.name = "upright against a side",
         .capsule = Pose({FloorHalf.x() + Radius - 0.01f, -1.4f, 5}),
         .alongAFace = true},
        {.name = "lying on the top",
         .capsule = Pose({3, Top + Radius + 0.02f, 1}, {1, 0, 0}, SIMD_HALF_PI),
         .pointsInCompound = 0,
         .alongAFace = true},
        {.name = "under the bottom", .capsule = Pose({2, -Standing + 0.02f, 2}, {1, 0, 0}, 0.1f)},
        {.name = "on a turned box", .capsule = turned * Pose({0, Standing - 0.3f, 0}, {1, 0, 0}, 0.3f), .box = turned},
        {.name = "off a turned box's edge",
         .capsule = turned * Pose({FloorHalf.x() + 0.5f, Standing - 0.1f, 1}, {0, 0, 1}, -0.3f),
         .box = turned},
        {.name = "sunk into the box", .capsule = Pose({1, Top + 0.2f, -3}, {0, 0, 1}, 0.2f)},
    };
    for (const Case& pose : cases) {
        ForEachPair(pose, [&](World& taught, World& general, bool compound) {
            const std::vector<btManifoldPoint> expected = general.PointsAt(pose.capsule);
            EXPECT_EQ(expected.size(), compound ? pose.pointsInCompound : pose.points);
            const btVector3 axis = pose.capsule.getBasis().getColumn(1);
            ExpectSamePoints(taught.PointsAt(pose.capsule), expected, pose.alongAFace ? axis : btVector3(0, 0, 0));
        });
    }
}

TEST(CapsuleBoxContacts, KeepAndDropPointsAsTheGeneralSearchDoes) {
    // A run that slides and rocks, sinks into the core and out, and lifts off, so that points are replaced, handed
    // to the general search and back, and dropped.
    std::vector<btTransform> run;
    for (int i = 0; i < 100; ++i) {
        const btScalar time = static_cast<btScalar>(i) / 100;
        const btScalar lift = i < 80 ? -0.05f - (i > 60 && i < 70 ? 1.2f : 0) : 0.01f * (i - 80);
        run.push_back(Pose({time, Standing + lift, 0.5f * time}, {1, 0, 0.3f}, 0.2f + 0.05f * std::sin(time * 20)));
    }
    ForEachPair({.name = "a run"}, [&](World& taught, World& general, bool) {
        std::vector<std::size_t> counts;
        for (const btTransform& pose : run) {
            const std::vector<btManifoldPoint> expected = general.PointsAt(pose);
            counts.push_back(expected.size());
            ExpectSamePoints(taught.PointsAt(pose), expected);
        }
        EXPECT_EQ(counts.front(), 1u);
        EXPECT_EQ(counts.back(), 0u);
    });
}
