/*
 * Loads small scenes and asks the physics queries about them, checking which colliders come back,
 * in what order and at what distance. The volume test needs no scene and compares shapes directly.
 * In several of the others an object is changed and the query follows with no frame run in
 * between, so the answer has to reflect the change at once. Names are matched as ordered lists, so
 * the right set in the wrong order fails too.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhysicsQueries : public EngineTest {
protected:
    // Names are kept in the order the query filled the list, which lets callers check the order as
    // well as the set.
    static std::vector<std::string> Around(Vec3 center, float radius, LayerMask layers = LayerMask::All()) {
        ColliderList found;
        Physics::OverlapSphere(center, radius, layers, found);
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : found) names.push_back(collider->Object().Name());
        return names;
    }
};

TEST(Volumes, OverlapByTheirShapesAndNotTheirBounds) {
    const Volume diamond = Volume::Box(Zero, One, Euler(0, 45, 0));
    const auto column = [](float x, float z) { return Volume::Capsule({x, -20, z}, {x, 20, z}, 0.5f); };
    const struct {
        Volume other;
        bool overlaps;
    } cases[] = {
        {Volume::Sphere({1.8f, 0, 0}, 0.5f), true},
        {Volume::Sphere({1.2f, 0, 1.2f}, 0.5f), false},
        {Volume::Sphere(Zero, 0.1f), true},
        {column(1.8f, 0), true},
        {column(1.2f, 1.2f), false},
        {column(0, 0), true},
        {Volume::Box({2.3f, 0, 0}, One), true},
        {Volume::Box({1.8f, 0, 1.8f}, One), false},
        {Volume::Box(Zero, One * 0.1f), true},
        {Volume::Capsule({0, 1.4f, 0}, {0, 30, 0}, 0.5f), true},
        {Volume::Capsule({0, 1.6f, 0}, {0, 30, 0}, 0.5f), false},
    };
    // Each pair is asked both ways round, since the answer must not depend on which volume is the
    // receiver.
    for (const auto& [other, overlaps] : cases) {
        SCOPED_TRACE(testing::Message() << "at " << other.center.x << ", " << other.center.y);
        EXPECT_EQ(diamond.Overlaps(other), overlaps);
        EXPECT_EQ(other.Overlaps(diamond), overlaps);
    }
    EXPECT_TRUE(column(0, 0).Overlaps(Volume::Capsule({-5, 0, 0.9f}, {5, 0, 0.9f}, 0.5f)));
    // The axes are 0.8 apart on x and on z, which is less than the two radii together, but 1.131
    // apart in a straight line, which is more.
    EXPECT_FALSE(column(0, 0).Overlaps(column(0.8f, 0.8f)));
}

TEST_F(PhysicsQueries, SeeWhatWasSwitchedOrMovedEarlierInTheSameFrame) {
    LoadScene(
        R"([{ "name": "Cart", "children": [{ "name": "Crate", "layer": "Item", "components": { "BoxCollider": {} } }] }])");
    auto& crate = Get<BoxCollider>("Cart/Crate");
    EXPECT_THAT(Around(Zero, 1), ElementsAre("Crate"));

    crate.SetEnabled(false);
    EXPECT_THAT(Around(Zero, 1), IsEmpty());
    crate.SetEnabled(true);
    // At 20.7 the second probe is centred on 20, where the crate stood one step earlier, so a pose
    // left over from that step would be found. The move is made on the parent and has to reach the
    // child's collider.
    for (const float x : {20.f, 20.7f, -40.f}) {
        Object("Cart").SetPosition({x, 0, 0});
        EXPECT_THAT(Around({x, 0, 0}, 0.1f), ElementsAre("Crate"));
        EXPECT_THAT(Around({x - 0.7f, 0, 0}, 0.1f), IsEmpty());
    }

    // The cart still stands at -40 from the loop, so the crate meets a sphere of radius 1 at the
    // origin only if its new scale carries it across 39 units.
    Object("Cart").SetLocalScale(One * 100.f);
    EXPECT_THAT(Around(Zero, 1, LayerMask::Named({"Item"})), ElementsAre("Crate"));
    crate.Object().SetLayer(Layer::Named("Trash"));
    EXPECT_THAT(Around(Zero, 1, LayerMask::Named({"Item"})), IsEmpty());
    EXPECT_THAT(Around(Zero, 1, LayerMask::Named({"Trash"})), ElementsAre("Crate"));
    DestroyNow(Object("Cart"));
    EXPECT_THAT(Around(Zero, 1), IsEmpty());
}

TEST_F(PhysicsQueries, AnswerOldestFirstWhateverHasHappenedSince) {
    LoadScene(R"([{ "name": "A", "layer": "Item", "components": { "SphereCollider": { "isTrigger": true } } },
                  { "name": "B", "position": [2, 0, 0], "components": { "BoxCollider": {} } },
                  { "name": "C", "position": [-2, 0, 0], "layer": "Item", "components": { "CapsuleCollider": {} } }])");
    Frames();
    // Switching A off and on and moving B are changes that could put them behind C in a list kept
    // by time of entry. The scene's order must survive both.
    Object("A").SetActive(false);
    Object("A").SetActive(true);
    Object("B").SetPosition({-3, 0, 0});
    EXPECT_THAT(Around(Zero, 5), ElementsAre("A", "B", "C"));
}

// The diamond's bounds begin at 2.6 - 1.414 = 1.186 on x and z, but its nearest face is 2.677 from
// the origin. The sphere of radius 1.5 therefore misses it, while a search by bounds returns it.
TEST_F(PhysicsQueries, NearFindsWhatTheBoundsMeetOldestFirstWithOrWithoutTriggers) {
    LoadScene(R"([{ "name": "Diamond", "position": [2.6, 0, 2.6], "rotation": [0, 45, 0],
                    "components": { "BoxCollider": { "size": 2 } } },
                  { "name": "Ball", "components": { "SphereCollider": { "isTrigger": true } } },
                  { "name": "Far", "position": [9, 0, 0], "components": { "BoxCollider": {} } }])");
    const auto near = [](Triggers triggers) {
        ColliderList found;
        Physics::Near(Bounds{Zero, One * 3.f}, LayerMask::All(), found, triggers);
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : found) names.push_back(collider->Object().Name());
        return names;
    };
    EXPECT_THAT(Around(Zero, 1.5f), ElementsAre("Ball")) << "the diamond's shape lies outside";
    EXPECT_THAT(near(Triggers::Include), ElementsAre("Diamond", "Ball"));
    EXPECT_THAT(near(Triggers::Ignore), ElementsAre("Diamond"));
}

TEST_F(PhysicsQueries, RaysFindTheNearestSurfaceButNotTheOneTheyStartIn) {
    LoadScene(R"([{ "name": "Floor", "components": { "BoxCollider": { "size": [800, 4, 800], "center": [0, -2, 0] } } },
                  { "name": "Ball", "position": [0, 3, 0], "components": { "SphereCollider": { "radius": 1, "isTrigger": true } } },
                  { "name": "Post", "position": [0, 10, 0], "components": { "CapsuleCollider": { "radius": 1, "height": 4 } } }])");
    std::vector<RaycastHit> hits;
    // From y 20 the tops lie at 12 for the post, 4 for the ball and 0 for the floor, giving 8, 16
    // and 20.
    Physics::RaycastAll({{0, 20, 0}, -Up}, Physics::Unlimited, LayerMask::All(), hits);
    EXPECT_THAT(hits, ElementsAre(testing::Field(&RaycastHit::distance, 8), testing::Field(&RaycastHit::distance, 16),
                                  testing::Field(&RaycastHit::distance, 20)));

    const Ray fromInsidePost{{0, 10, 0}, -Up};
    EXPECT_EQ(Physics::Raycast(fromInsidePost, 20, LayerMask::All()).value().collider->Object().Name(), "Ball");
    EXPECT_EQ(Physics::Raycast(fromInsidePost, 20, LayerMask::All(), Triggers::Ignore).value().normal, Up);
    // The ball's top is 6 below the ray's start, so a reach of 5.9 ends just short of it.
    EXPECT_FALSE(Physics::Raycast(fromInsidePost, 5.9f, LayerMask::All()));

    const RaycastHit side = Physics::Raycast({{5, 10.5f, 0}, -Right}, 20, LayerMask::All()).value();
    EXPECT_EQ(side.point, Vec3(1, 10.5f, 0));
    EXPECT_EQ(side.normal, Right);
}

TEST_F(PhysicsQueries, BoundsAndClosestPointsFollowTheObject) {
    LoadScene(R"([{ "name": "Door", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                    "components": { "BoxCollider": { "size": [4, 3, 1], "center": [0, 1.5, 0], "enabled": false } } }])");
    const auto& door = Get<BoxCollider>("Door");
    EXPECT_LT(Distance(door.GetBounds().center, {10, 3, 0}), 1e-4f);
    // Scale 2 makes the size 8 by 6 by 2, and the quarter turn swaps x and z. The door then spans
    // x 9 to 11 and z -4 to 4, which is why the closest point below is (9, 1, 4). All of this is
    // answered while the collider is disabled.
    EXPECT_LT(Distance(door.GetBounds().size, {2, 6, 8}), 1e-4f);
    EXPECT_LT(Distance(door.ClosestPoint({0, 1, 20}), {9, 1, 4}), 1e-4f);

    Get<BoxCollider>("Door").SetEnabled(true);
    Frames();
    for (const float x : {20.f, 30.f}) {
        Object("Door").SetPosition({x, 0, 0});
        EXPECT_LT(Distance(door.GetBounds().center, {x, 3, 0}), 1e-4f);
        Frames();
        EXPECT_LT(Distance(door.GetBounds().center, {x, 3, 0}), 1e-4f);
    }
}

}  // namespace
