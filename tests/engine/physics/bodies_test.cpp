/*
 * Runs the physics engine on small scenes and checks where bodies come to rest, how they answer
 * forces and moves, and which contacts they report. Scenes are given as JSON, mostly through
 * LoadOnFloor, and a test then changes bodies or objects and lets steps pass with Frames or Wait
 * before it looks. Witness and Tally are listeners that record contacts, one as an ordered list
 * and the other as the set of what is inside now; Hoverer applies forces of its own in each step.
 * The last test runs without the fixture, since it needs a new engine for each run.
 */
#include <random>
#include <set>
#include <stdexcept>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/install.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Notes its contact hooks, but not a stay that follows a stay.
class Witness : public Component {
public:
    // Entries are a word and the name of the other collider's object, such as "enter Skin". That
    // object may be a child of the one that carries the body.
    std::vector<std::string> seen;
    // Set when a collision begins, and not updated while it lasts.
    Vec3 lastNormal;
    bool destroysVisitors = false;

private:
    void Note(std::string what, const Collider& other) {
        what += " " + other.Object().Name();
        // Stays are reported again and again while a contact lasts, so without this the list would
        // depend on how long a test waits. Just the last entry is compared: stays that alternate
        // between two visitors are all kept.
        if (seen.empty() || seen.back() != what) seen.push_back(what);
    }
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Comes after the note, which still needs the visitor's name. It destroys the object of
        // the collider, which for a body with child colliders is the child and not the body.
        if (destroysVisitors) DestroyNow(other.Object());
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", *collision.collider);
        lastNormal = collision.normal;
    }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.collider); }
};

/// Holds its body up on four sprung rays, as a car's wheels do.
class Hoverer : public Component {
public:
    static constexpr float SpringLength = 2, Stiffness = 150, Damping = 15;

private:
    void OnPhysicsStep() override {
        // The body is used without a check, so a Hoverer has to sit on an object that has one.
        RigidBody& body = *GetComponent<RigidBody>();
        const Vec3 up = Object().Up();
        for (const Vec3& corner : {Vec3(3, 0, 5), Vec3(-3, 0, 5), Vec3(3, 0, -5), Vec3(-3, 0, -5)}) {
            const Vec3 wheel = Object().TransformPoint(corner);
            // The car's own layer is left out, or a ray could end on the car's own box instead of
            // the ground.
            const auto ground = Physics::Raycast({wheel, -up}, SpringLength, ~LayerMask::Named({"Car"}));
            if (!ground) continue;
            // The spring pushes by how far it is pressed in, and the damper works against the
            // wheel's speed along the car's up. A wheel 1.8 above the ground that rises at 3 gets
            // 0.2 * 150 - 3 * 15 = -15, so the force can also pull down.
            const float push =
                (SpringLength - ground->distance) * Stiffness - Dot(up, body.PointVelocity(wheel)) * Damping;
            body.AddForceAtPosition(up * push, wheel);
        }
    }
};

/// Keeps what sets off its object's colliders, by the name of the other's object.
class Tally : public Component {
public:
    // A multiset, because several colliders may share a name and each must be counted.
    std::multiset<std::string> inside;

private:
    void OnTriggerEnter(Collider& other) override { inside.insert(other.Object().Name()); }
    void OnTriggerExit(Collider& other) override {
        const auto place = inside.find(other.Object().Name());
        if (place == inside.end()) throw std::logic_error("an exit without an enter from " + other.Object().Name());
        // Erases the one entry found; erasing by name would drop all of the same name.
        inside.erase(place);
    }
};

class Bodies : public EngineTest {
protected:
    Bodies() {
        Types().Add<Witness>();
        Types().Add<Tally>();
    }

    // The floor's box is 4 high around y = -2, so its top lies at y = 0 and the heights in the
    // tests can be read as heights above it. The text goes into the array after a comma, so it
    // must hold at least one object.
    void LoadOnFloor(const std::string& objects) {
        LoadScene(R"([{ "name": "Floor", "layer": "Ground",
                        "components": { "BoxCollider": { "size": [800, 4, 800], "center": [0, -2, 0] } } },)" +
                  objects + "]");
    }
    RigidBody& Body(std::string_view path) { return Get<RigidBody>(path); }
    Vec3 At(std::string_view path) { return Object(path).Position(); }
};

TEST_F(Bodies, RestOnTheCollidersOfTheirChildrenAndFallWhenTheSupportGoes) {
    // The legs are 2 high around y = -1 and reach 2 below the table, which therefore rests at y =
    // 2. Placed evenly on both sides, they put the centre of mass 1 below it. The aura is a
    // trigger and must neither hold the table up nor shift that centre.
    LoadOnFloor(
        R"({ "name": "Table", "layer": "Item", "position": [0, 6, 0], "components": { "RigidBody": {} }, "children": [
        { "name": "Leg", "position": [-2, -1, 0], "repeat": { "count": 2, "step": [4, 0, 0] },
          "components": { "BoxCollider": { "size": [1, 2, 3] } } },
        { "name": "Aura", "components": { "SphereCollider": { "radius": 9, "isTrigger": true } } }] })");
    Wait(5);
    EXPECT_NEAR(At("Table").y, 2, 0.05);
    EXPECT_LT(Distance(Body("Table").WorldCenterOfMass(), At("Table") - Up), 0.01f);

    // The table has long been at rest by now, and must still notice that its support is gone.
    Object("Floor").SetActive(false);
    Wait(0.5);
    EXPECT_LT(At("Table").y, 0);
}

TEST_F(Bodies, FollowAColliderThatStaysWhereItWasInTheWorldAsTheBodyMoves) {
    LoadScene(R"([{ "name": "Cart", "components": { "RigidBody": { "useGravity": false } },
                    "children": [{ "name": "Box", "components": { "BoxCollider": {} } }] }])");
    Frames();
    Object("Cart").SetPosition({4, 0, 0});
    // The cart has gone 4 to the right and the box 4 back, so the box has not moved in the world
    // but has moved within its body. Comparing world places alone would miss this and leave the
    // centre of mass at x = 4.
    Object("Cart/Box").SetLocalPosition({-4, 0, 0});
    EXPECT_LT(Distance(Body("Cart").WorldCenterOfMass(), Zero), 1e-4f);
}

TEST_F(Bodies, BumpOnlyIntoTheLayersThatTheyMeet) {
    // The lid's top is at y = 4. The tyre's layer does not meet the lid's, so it falls through to
    // the floor and rests at its radius, 0.5, while the ball stops on the lid at 4.5.
    LoadOnFloor(R"(
        { "name": "Lid", "layer": "Player", "position": [0, 3, 0], "components": { "BoxCollider": { "size": [20, 2, 20] } } },
        { "name": "Tyre", "layer": "Item", "position": [-3, 8, 0], "components": { "RigidBody": {}, "SphereCollider": {} } },
        { "name": "Ball", "layer": "Ball", "position": [3, 8, 0], "components": { "RigidBody": {}, "SphereCollider": {} } })");
    Wait(2);
    EXPECT_NEAR(At("Tyre").y, 0.5, 0.05);
    EXPECT_NEAR(At("Ball").y, 4.5, 0.05);
}

TEST_F(Bodies, AnswerToForcesByMassAndLeverage) {
    LoadScene(
        R"([{ "name": "Plank", "components": { "RigidBody": { "mass": 2, "useGravity": false, "freezePosition": "X" },
                                                   "BoxCollider": { "size": [4, 1, 1] } } }])");
    RigidBody& plank = Body("Plank");
    // The force lasts for one step: 120 / 60 / 2 = 1 upward. It acts 2 from the centre, so the
    // plank also spins, and the turning outweighs the lift at the far end, which moves down.
    plank.AddForceAtPosition({120, 120, 0}, {2, 0, 0});
    Frames(3);
    EXPECT_LT(Distance(plank.Velocity(), Up), 1e-3f) << "one step of the force, and none along the frozen axis";
    EXPECT_GT(plank.PointVelocity({2, 0, 0}).y, 3);
    EXPECT_LT(plank.PointVelocity({-2, 0, 0}).y, 0);

    plank.SetVelocity(Zero);
    // The blast starts 2 behind the centre with a reach of 4, so half of its 10 is left. It is a
    // change of speed, so the mass of 2 does not divide it.
    plank.AddExplosionVelocity(10, plank.WorldCenterOfMass() - Forward * 2.f, 4);
    EXPECT_LT(Distance(plank.Velocity(), Forward * 5.f), 1e-3f);
}

TEST_F(Bodies, SettleLevelOnRaycastWheelsAtEitherStepLength) {
    Types().Add<Hoverer>();
    // Springs and dampers react differently to short and long steps, so the car has to settle at
    // the same height with both. The scene is loaded anew each time, tilted and too high for the
    // rays to reach the floor at first.
    for (const float step : {1 / 60.f, 1 / 30.f}) {
        Time::SetPhysicsStep(step);
        LoadOnFloor(R"({ "name": "Car", "layer": "Car", "position": [0, 3, 0], "rotation": [6, 40, 8], "components": {
            "RigidBody": { "mass": 10, "centerOfMass": [0, -0.5, 0] }, "BoxCollider": { "size": [7, 2, 13], "center": [0, 1, 0] },
            "Hoverer": {} } })");
        Wait(5);
        // At rest the four springs carry the weight: 4 * 150 * c = 10 * Gravity, where c is how
        // far each is pressed in. The wheels are level with the car's origin, so the car stands c
        // below the spring's full length.
        EXPECT_NEAR(At("Car").y, Hoverer::SpringLength - 10 * Physics::Gravity / (4 * Hoverer::Stiffness), 0.01);
        EXPECT_LT(Angle(Object("Car").Up(), Up), 0.2);
    }
}

TEST_F(Bodies, AreSlowedByDragAndFrictionAndBounce) {
    LoadOnFloor(R"(
        { "name": "Ice", "layer": "Item", "position": [0, 0.5, 0], "components": { "RigidBody": {}, "BoxCollider": { "friction": 0 } } },
        { "name": "Wood", "layer": "Item", "position": [0, 0.5, 5], "components": { "RigidBody": {}, "BoxCollider": {} } },
        { "name": "Feather", "position": [0, 9, 10], "components": { "RigidBody": { "drag": 1, "useGravity": false } } },
        { "name": "Ball", "layer": "Ball", "position": [0, 10, 15], "components": { "RigidBody": {}, "SphereCollider": { "bounce": 0.8 } } })");
    for (const char* name : {"Ice", "Wood", "Feather"}) Body(name).SetVelocity(Right * 10.f);
    Wait(1);
    EXPECT_NEAR(Body("Ice").Velocity().x, 10, 0.1);
    EXPECT_NEAR(Body("Wood").Velocity().x, 0, 0.1);
    // A drag of 1 takes away speed in proportion to the speed, so after 1 second 10 / e is left,
    // about 3.68. The feather has neither collider nor gravity, so nothing else slows it.
    EXPECT_NEAR(Body("Feather").Velocity().x, 10 / std::numbers::e, 0.1);
    EXPECT_GT(Body("Ball").Velocity().y, 5);
}

TEST_F(Bodies, AMoveReadsBackAtOnceAndReachesTheObjectWithTheStep) {
    LoadScene(
        R"([{ "name": "Pawn", "components": { "RigidBody": { "useGravity": false, "freezeRotation": "All" }, "CapsuleCollider": {} } }])");
    Frames();
    // The turn goes through the body and the move through the object, both before the same step.
    // The body shows its turn at once but the object does not until the step, and carrying out the
    // turn must not undo the move.
    Body("Pawn").MoveRotation(Euler(0, 90, 0));
    Object("Pawn").SetPosition({30, 0, 0});
    EXPECT_NEAR(EulerAngles(Body("Pawn").Rotation()).y, 90, 0.01);
    EXPECT_EQ(Object("Pawn").EulerAngles().y, 0);
    Frames();
    EXPECT_NEAR(Object("Pawn").EulerAngles().y, 90, 0.01);
    EXPECT_EQ(At("Pawn"), Vec3(30, 0, 0));
    EXPECT_LT(Distance(Object("Pawn").DrawPosition(), At("Pawn")), 1e-3f) << "a teleport is not smeared over a step";
}

TEST_F(Bodies, AKinematicBodyPushesOthersAndIsDrawnBetweenItsSteps) {
    LoadOnFloor(R"(
        { "name": "Car", "layer": "Car", "position": [0, 1, 0], "components": { "RigidBody": { "isKinematic": true }, "BoxCollider": { "size": 2 } } },
        { "name": "Ball", "layer": "Ball", "position": [4, 1, 0], "components": { "RigidBody": {}, "SphereCollider": { "radius": 1 } } })");
    Wait(3);
    // A kinematic body goes where it is told, so this velocity must have no effect; the exact
    // place below would show it.
    Body("Car").AddVelocity(Up * 50.f);
    for (int step = 1; step <= 40; ++step) {
        // Quarters are exact in a float, so the car's last place can be compared for equality.
        Body("Car").MovePosition({0.25f * static_cast<float>(step), 1, 0});
        Frames();
    }
    EXPECT_EQ(At("Car"), Vec3(10, 1, 0));
    // The car's front ends at x = 11 and the ball's radius is 1, so a ball that was pushed ahead
    // is at about 12 or beyond.
    EXPECT_GT(At("Ball").x, 11.5);

    // Half a frame is too short for another step. The car is drawn halfway between its last two
    // places, 9.75 and 10, while its real position stays at 10.
    runtime.Frame(FrameLength / 2);
    EXPECT_NEAR(Object("Car").DrawPosition().x, 9.875, 0.01);
    Frames(2);
    EXPECT_EQ(Object("Car").DrawPosition(), At("Car"));
}

TEST_F(Bodies, ALoneSolidAwayFromItsBodysCentreStandsAndTouchesWhereItIs) {
    // The pawn's capsule stands on its feet; the crane's arm is turned to stand 6 tall, 4 along its world x.
    LoadOnFloor(R"(
        { "name": "Pawn", "layer": "Player", "position": [0, 3, 10], "rotation": [0, 90, 0],
          "components": { "RigidBody": { "freezeRotation": "All", "centerOfMass": [0, 0, 0] }, "Witness": {} },
          "children": [{ "name": "Skin", "components": { "CapsuleCollider": { "radius": 1, "height": 5, "center": [0, 2.5, 0] } } }] },
        { "name": "Crane", "rotation": [0, 180, 0], "components": { "RigidBody": { "isKinematic": true, "centerOfMass": [0, 0, 0] } }, "children": [
            { "name": "Arm", "position": [-4, 2, 0], "rotation": [90, 0, 0], "components": { "BoxCollider": { "size": [2, 2, 6] } } }] },
        { "name": "Ball", "layer": "Ball", "position": [4, 9, 0], "components": { "RigidBody": {}, "SphereCollider": {}, "Witness": {} } })");
    Wait(2);
    EXPECT_NEAR(At("Pawn").y, 0, 0.05);
    EXPECT_LT(Distance(Vec3(At("Pawn").x, 0, At("Pawn").z), {0, 0, 10}), 1e-3f);
    EXPECT_NEAR(Object("Pawn").EulerAngles().y, 90, 0.01);
    // One entry for the whole time: a body that stands still must not lose its contact and make it
    // again.
    EXPECT_THAT(Get<Witness>("Pawn").seen, ElementsAre("hit Floor"));
    EXPECT_NEAR(At("Ball").y, 5.5, 0.05);
    EXPECT_THAT(Get<Witness>("Ball").seen, ElementsAre("hit Arm"));

    // The arm is 2 wide, so at z = -3 it ends at z = -2, clear of the ball at z = 0.
    Body("Crane").MovePosition({0, 0, -3});
    Wait(1);
    EXPECT_LT(At("Ball").y, 1) << "the arm has gone from under it";
}

TEST_F(Bodies, StackedAndCarriedItemsAreNotSimulated) {
    LoadOnFloor(R"({ "name": "Pile", "children": [
        { "name": "Note", "layer": "Item", "position": [0, 5, 0], "repeat": { "count": 200, "step": [0, 1, 0] },
          "components": { "RigidBody": {}, "BoxCollider": {} } }] })");
    Frames();
    for (const Ref<SceneObject>& note : Object("Pile").Children()) {
        // Half of the notes become triggers and half lose their collider, two ways in which a game
        // may put an item away. Neither may cost a simulation step, even when the pile is moved.
        note->GetComponent<RigidBody>()->SetKinematic(true);
        const Ref<Collider> collider = note->GetComponent<Collider>();
        note->SiblingIndex() % 2 == 0 ? collider->SetTrigger(true) : collider->SetEnabled(false);
    }
    Frames(2);
    Object("Pile").SetPosition({10, 0, 0});
    Frames();
    EXPECT_EQ(Physics::SteppedBodyCount(), 0);

    // Child 1 has an odd index, so its collider was switched off. Landing at x = 10 shows that it
    // was carried along with the pile, and the trigger just below it does not hold it up.
    SceneObject& dropped = Object("Pile").Child(1);
    dropped.GetComponent<Collider>()->SetEnabled(true);
    dropped.GetComponent<RigidBody>()->SetKinematic(false);
    Wait(2);
    EXPECT_LT(Distance(dropped.Position(), {10, 0.5f, 0}), 0.2f);
}

TEST_F(Bodies, TriggersTellBothSidesAndIgnoreScenery) {
    // The statue stands inside the zone but has no body, and neither has the zone, so the two are
    // never reported to each other. The pawn's collider sits on its child, so the zone names
    // "Skin", while the pawn itself is told by way of its body.
    LoadScene(R"([
        { "name": "Zone", "layer": "Zone", "position": [5, 0, 0], "components": { "BoxCollider": { "size": 2, "isTrigger": true }, "Witness": {} } },
        { "name": "Statue", "layer": "Pawn", "position": [5, 0, 0], "components": { "BoxCollider": {} } },
        { "name": "Pawn", "layer": "Pawn", "components": { "RigidBody": { "useGravity": false }, "Witness": {} },
          "children": [{ "name": "Skin", "components": { "CapsuleCollider": {} } }] }])");
    Body("Pawn").SetVelocity(Right * 10.f);
    Wait(1);
    EXPECT_THAT(Get<Witness>("Zone").seen, ElementsAre("enter Skin", "stay Skin", "exit Skin"));
    EXPECT_THAT(Get<Witness>("Pawn").seen, ElementsAre("enter Zone", "stay Zone", "exit Zone"));

    Get<Witness>("Zone").seen.clear();
    // The visitor is destroyed inside the enter hook, in the middle of the reports, after which
    // neither a stay nor an exit may follow.
    Get<Witness>("Zone").destroysVisitors = true;
    Body("Pawn").SetVelocity(Right * -10.f);
    Wait(1);
    EXPECT_THAT(Get<Witness>("Zone").seen, ElementsAre("enter Skin"));
}

TEST_F(Bodies, ACollidersBodySwitchedOffLeavesItAsSceneryThatTriggersIgnore) {
    LoadScene(R"([
        { "name": "Zone", "layer": "Zone", "components": { "BoxCollider": { "size": 4, "isTrigger": true }, "Witness": {} } },
        { "name": "Crate", "layer": "Pawn",
          "components": { "RigidBody": { "isKinematic": true, "enabled": false }, "BoxCollider": {} } }])");
    Frames(2);
    // The crate stays in the zone the whole time, so the reports come from the switch alone. Its
    // collider is still on when the body goes off, and yet an exit is sent, because the crate then
    // counts as scenery.
    for (const bool on : {true, false, true}) {
        Body("Crate").SetEnabled(on);
        Frames(2);
    }
    EXPECT_THAT(Get<Witness>("Zone").seen,
                ElementsAre("enter Crate", "stay Crate", "exit Crate", "enter Crate", "stay Crate"));
}

TEST_F(Bodies, TriggersNoticeWhatIsSwitchedWhereItStands) {
    LoadScene(R"([
        { "name": "Wall", "layer": "Zone", "components": { "BoxCollider": { "size": 4 }, "Witness": {} } },
        { "name": "Crate", "layer": "Pawn", "components": { "RigidBody": { "isKinematic": true }, "BoxCollider": {} } }])");
    Collider& crate = Get<BoxCollider>("Crate");
    Collider& wall = Get<BoxCollider>("Wall");
    // The order matters, since each switch builds on the one before. Turning the crate into a
    // trigger, switching it back on and switching the wall back on each give an enter and a stay;
    // making the crate solid again gives the exit.
    const std::function<void()> switches[] = {
        [&] { crate.SetTrigger(true); }, [&] { crate.SetEnabled(false); }, [&] { crate.SetEnabled(true); },
        [&] { wall.SetEnabled(false); }, [&] { wall.SetEnabled(true); },   [&] { crate.SetTrigger(false); },
    };
    Frames(2);
    for (const auto& flip : switches) {
        flip();
        Frames(2);
    }
    // Two solids do not set each other off, and one that is switched off sends no exit.
    EXPECT_THAT(Get<Witness>("Wall").seen, ElementsAre("enter Crate", "stay Crate", "enter Crate", "stay Crate",
                                                       "enter Crate", "stay Crate", "exit Crate"));
}

TEST_F(Bodies, TriggersKeptFromStepToStepAreThoseThatAFreshSearchFindsAsThingsMove) {
    // Listeners and others of every sort: scenery and bodies, triggers and solids, a body of two colliders.
    LoadScene(R"([
        { "name": "Zone0", "layer": "Zone", "components": { "BoxCollider": { "size": 3, "isTrigger": true }, "Tally": {} } },
        { "name": "Zone1", "layer": "Zone", "components": { "SphereCollider": { "radius": 2, "isTrigger": true }, "Tally": {} } },
        { "name": "Zone2", "layer": "Zone", "components": { "BoxCollider": { "size": 5, "isTrigger": true }, "Tally": {} } },
        { "name": "Gate0", "layer": "Zone", "components": { "RigidBody": { "isKinematic": true }, "BoxCollider": { "size": 2, "isTrigger": true }, "Tally": {} } },
        { "name": "Gate1", "layer": "Zone", "components": { "RigidBody": { "isKinematic": true }, "SphereCollider": { "isTrigger": true }, "Tally": {} } },
        { "name": "Wall", "layer": "Pawn", "components": { "BoxCollider": { "size": 4 }, "Tally": {} } },
        { "name": "Walker0", "layer": "Pawn", "components": { "RigidBody": { "isKinematic": true }, "CapsuleCollider": {}, "Tally": {} } },
        { "name": "Walker1", "layer": "Pawn", "components": { "RigidBody": { "isKinematic": true }, "SphereCollider": {}, "Tally": {} } },
        { "name": "Walker2", "layer": "Pawn", "components": { "RigidBody": { "isKinematic": true }, "SphereCollider": {} } },
        { "name": "Walker3", "layer": "Pawn", "components": { "RigidBody": { "isKinematic": true }, "BoxCollider": {} } },
        { "name": "Statue", "layer": "Pawn", "components": { "BoxCollider": { "size": 2 } } },
        { "name": "Cart", "components": { "RigidBody": { "isKinematic": true } }, "children": [
            { "name": "CartBox", "layer": "Car", "components": { "BoxCollider": { "size": 2 } } },
            { "name": "CartZone", "layer": "Zone", "position": [1, 0, 0], "components": { "BoxCollider": { "size": 3, "isTrigger": true } } }] }])");
    // These are the roots, so the cart moves with both of its colliders, and the zones move as
    // well as the walkers.
    std::vector<SceneObject*> movable;
    for (const auto& root : Scenes::Roots()) movable.push_back(root.Get());

    // What each listener's colliders overlap now, as the triggers' rules say, found from scratch.
    const auto freshly = [](const Tally& tally) {
        std::multiset<std::string> found;
        ColliderList near;
        for (const Ref<Collider>& own : tally.Object().GetComponents<Collider>()) {
            Physics::Overlap(own->WorldVolume(), Physics::MetBy(tally.Object().GetLayer()), near);
            for (const Ref<Collider>& other : near) {
                // A pair counts if at least one is a trigger and the two belong to different
                // bodies. Two pieces of scenery both have no body, which compares as equal and so
                // leaves them out too.
                if (other != own && (own->IsTrigger() || other->IsTrigger()) &&
                    own->AttachedBody() != other->AttachedBody())
                    found.insert(other->Object().Name());
            }
        }
        return found;
    };

    // The fixed seed repeats the same moves in each run with the same standard library, so a
    // failure in a given frame can be found again.
    std::mt19937 random(28);
    std::uniform_real_distribution<float> across(-6, 6);
    // Both ends of this range can be drawn, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, movable.size() - 1);
    // Frames without a move are wanted as well: pairs kept from the step before must then stay as
    // they are.
    std::uniform_int_distribution<int> howMany(0, 3);
    for (int frame = 0; frame < 400; ++frame) {
        for (int move = howMany(random); move > 0; --move) {
            SceneObject& moved = *movable[pick(random)];
            // Everything stays at y = 0 within a square of 12, so that overlaps begin and end
            // often. The braces fix the order of the two draws, x before z.
            moved.SetPosition({across(random), 0, across(random)});
        }
        Frames();
        for (const Ref<Tally>& tally : FindAll<Tally>()) {
            // Stops at the first difference, because one missed enter or exit would make the later
            // frames differ too.
            ASSERT_EQ(tally->inside, freshly(*tally)) << tally->Object().Name() << " in frame " << frame;
        }
    }
}

TEST_F(Bodies, CollisionsNameTheColliderThatWasHit) {
    LoadScene(R"([
        { "name": "Car", "components": { "RigidBody": { "isKinematic": true } }, "children": [
            { "name": "Bonnet", "position": [-5, 0, 0], "components": { "BoxCollider": { "size": 2 } } },
            { "name": "Boot", "position": [5, 0, 0], "components": { "BoxCollider": { "size": 2 } } }] },
        { "name": "Ball", "position": [5, 4, 0], "components": { "RigidBody": {}, "SphereCollider": {}, "Witness": {} } }])");
    Wait(1);
    // The normal points from the car up toward the ball, which is the side that was told.
    EXPECT_GT(Get<Witness>("Ball").lastNormal.y, 0.99);
    Body("Ball").AddVelocity(Up * 20.f);
    // Short enough that the ball is still in the air, since landing again would add a second hit.
    Wait(0.3);
    EXPECT_THAT(Get<Witness>("Ball").seen, ElementsAre("hit Boot", "part Boot"));
}

TEST(Simulation, AHeapTumblesTheSameWayInEveryRun) {
    // Each call builds an engine and takes it down again on return, so anything left over from one
    // run would show in the next. The places are copied out as values because the objects do not
    // outlive their engine.
    const auto tumble = [] {
        Engine runtime(DefaultContentFolder());
        Content::Provide("heap", R"({ "children": [
            { "name": "Floor", "layer": "Ground", "components": { "BoxCollider": { "size": [80, 2, 80] } } },
            { "name": "Tyre", "layer": "Item", "position": [0, 3, 0], "rotation": [20, 30, 40],
              "repeat": { "count": 12, "step": [0.1, 1.8, 0.05] }, "components": { "RigidBody": {}, "BoxCollider": {} } }] })");
        // Declared after the engine, so the reference is let go before the engine ends.
        const Ref<SceneObject> heap = Instantiate(Content::Template("heap"));
        for (int frame = 0; frame < 180; ++frame) runtime.Frame(1.0 / 60);
        std::vector<Vec3> places;
        for (const Ref<SceneObject>& object : heap->Children()) places.push_back(object->Position());
        return places;
    };
    const std::vector<Vec3> first = tumble();
    // The last tyre starts at 3 + 11 * 1.8 = 22.8. Without this check, a heap that never moved
    // would pass as the same in every run.
    EXPECT_LT(first.back().y, 5) << "it has fallen";
    // Compares the coordinates exactly and without a tolerance: tiny differences grow with each
    // collision, so nearly equal would not be the same run.
    EXPECT_EQ(tumble(), first);
    EXPECT_EQ(tumble(), first);
}

}  // namespace
