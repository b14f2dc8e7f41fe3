/*
 * Loads small scenes from JSON text, moves the clock on with `Wait` or `Frames`, and checks what
 * the props have done to the scale, rotation or active state of their objects. Tests that need a
 * visitor load through `LoadWithPlayer` and then move the player with `StandOnIt`. The waits sit
 * just before and just after a prop's expected moment, so a change to a speed or a delay in the
 * JSON has to be matched in the waits.
 */
#include "core/behaviours/object_randomizer.h"
#include "core/props/spawn_animations.h"
#include "support/core_test.h"

using namespace testing;
using engine::Vec3;

namespace {

class Props : public CoreTest {
protected:
    // The delay of 0.5 s and the one-second curve at speed 1 put the end of the pop at 1.5 s. The
    // checks therefore fall at 0.4, 1.4 and 1.6 s.
    void LoadStand() {
        LoadScene(R"([{"name":"Border"}, {"name":"Stand","scale":2,"components":{"SpawnAnim":
            {"stand":".","border_1":"/Border","curve":[[0,2],[1,0]],"animSpeed":1,"startDelay":0.5}}}])");
    }
    // `prop` is pasted in as raw JSON, so it may hold several objects parted by commas. The
    // collider is on the child while the tag is on the parent, so the collider that enters a prop
    // does not carry the tag itself.
    void LoadWithPlayer(const std::string& prop) {
        LoadScene("[" + prop + R"(,{"name":"Player","tag":"Player","position":[9,0,0],
            "components":{"RigidBody":{"isKinematic":true}},
            "children":[{"name":"Skin","components":{"SphereCollider":{}}}]}])");
        Frames();
    }
    void StandOnIt(bool on) { Object("Player").SetPosition({on ? 0 : 9, 0, 0}); }
};

TEST_F(Props, AStandPopsInAfterItsDelayAndThenShowsItsBorder) {
    LoadStand();
    Wait(0.4);
    EXPECT_THAT(Object("Stand").LocalScale(), IsAbout(engine::Zero));
    Wait(1);
    EXPECT_FALSE(Object("Border").IsActive());
    Wait(0.2);
    EXPECT_THAT(Object("Stand").LocalScale(), IsAbout(Vec3(2)));
    EXPECT_TRUE(Object("Border").IsActive());
}

TEST_F(Props, AStandSpawnedInstantlyStaysShownEvenBeforeItsStart) {
    // With 0 the call comes before the new scene has run a frame. The five frames afterwards show
    // that a late start does not hide the stand again.
    for (const int framesBefore : {0, 40}) {
        LoadStand();
        Frames(framesBefore);
        Get<SpawnAnim>("Stand").SpawnInstant();
        Frames(5);
        EXPECT_THAT(Object("Stand").LocalScale(), IsAbout(Vec3(2)));
        EXPECT_TRUE(Object("Border").IsActive());
    }
}

TEST_F(Props, ALockerClosesHalfAsFastAgainAsItOpens) {
    LoadWithPlayer(R"({"name":"Locker","children":[{"name":"Door"}],"components":{"BoxCollider":{"isTrigger":true},
        "LockerAnim":{"door":"Door","curve":"Linear","animSpeed":1}}})");
    StandOnIt(true);
    Wait(1.2);
    EXPECT_NEAR(Object("Locker/Door").EulerAngles().y, 270, 0.1f);
    StandOnIt(false);
    // Opening takes 1 s for 90 degrees, from 360 down to 270. Closing at 1.5 times that speed
    // covers half the way in a third of a second, which is 315.
    Wait(1.0 / 3);
    EXPECT_NEAR(Object("Locker/Door").EulerAngles().y, 315, 4);
}

TEST_F(Props, APadFiresOnceAVisit) {
    LoadWithPlayer(R"({"name":"Prize","active":false}, {"name":"Pad","components":{"BoxCollider":{"isTrigger":true},
        "ButtonEventSystem":{"activationObject":"/Prize","activateObject":true,"activationSpeed":0.5}}})");
    for (int visit = 0; visit < 2; ++visit) {
        StandOnIt(true);
        Wait(1.9);
        EXPECT_FALSE(Object("Prize").IsActive());
        Wait(0.2);
        EXPECT_TRUE(Object("Prize").IsActive());
        // A speed of 0.5 fills the pad in 2 s. If it fired again during the next three seconds,
        // the prize would be left on and the first check of the second visit would fail.
        Object("Prize").SetActive(false);
        Wait(3);
        StandOnIt(false);
        Frames(3);
    }
}

TEST_F(Props, ARandomizerChoosesOnceUnlessForcedAndCanAvoidARepeat) {
    // Draws from a copy, so looking at the next number does not use it up. Equal draws before and
    // after the load show that the randomizer left the shared generator alone.
    const auto nextDraw = [] { return engine::Random(engine::Random::Shared())(); };
    const auto drawBefore = nextDraw();
    LoadScene(R"([{"name":"Shelf","children":[{"name":"A"},{"name":"B"},{"name":"C"},{"name":"D"}],
        "components":{"ObjectRandomizer":{"objects":["A","B","C","D"],"activeObjectCount":2,
                                          "randomizationType":"AtCreation","useSystemRandom":true}}}])");
    EXPECT_EQ(nextDraw(), drawBefore);

    auto& randomizer = Get<ObjectRandomizer>("Shelf");
    const auto shown = [&] {
        std::string names;
        for (const auto& object : randomizer.Objects()) names += object->IsActive() ? object->Name() : "";
        return names;
    };
    const std::string first = shown();
    EXPECT_EQ(first.size(), 2u);
    randomizer.Randomize(false, true);
    EXPECT_EQ(shown(), first);
    randomizer.Randomize(true, true);
    // Two of the four are shown at a time, so a forced choice that avoids the first pair can only
    // be the other two. Together the names then hold each letter once.
    EXPECT_THAT(first + shown(), UnorderedElementsAre('A', 'B', 'C', 'D'));
}

}  // namespace
