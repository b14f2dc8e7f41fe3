/*
 * Checks when component hooks run as objects are loaded, switched, moved, copied and destroyed,
 * and how an event reaches its listeners. Most tests use `Probe`, whose hooks write entries such
 * as `A.enable` into a journal; a test runs frames and compares the text it takes, which also
 * empties the journal. `On` ties a function to one such entry, so that a test can interfere from
 * inside a hook.
 */
#include <sstream>

#include "engine/scene/probe.h"

namespace {

using namespace engine;

class Lifetime : public ProbeTest {
protected:
    // B is both A's child and the `other` of A's probe, so a hook on A can reach it.
    void LoadPair() {
        LoadScene(
            R"([{"name": "A", "components": {"Probe": {"other": "B"}}, "children": [{"name": "B", "components": {"Probe": {}}}]}])");
    }
};

TEST_F(Lifetime, HooksComeInFileOrderAndEveryoneIsCreatedBeforeAnyoneStarts) {
    LoadPair();
    Frames();
    // Creating and enabling go object by object, parent before child, but no start comes until
    // both are created. A's start can therefore rely on B.
    EXPECT_EQ(TakeJournal(),
              "A.create A.enable B.create B.enable A.start B.start A.step B.step A.frame B.frame A.late B.late ");

    Destroy(Object("A"));
    // `Destroy` only takes effect in the next frame, after the late hooks. Then the whole tree is
    // disabled before the first destroy hook runs.
    EXPECT_EQ(TakeJournal(), "");
    Frames();
    EXPECT_THAT(TakeJournal(), testing::EndsWith("B.late A.disable B.disable A.destroy B.destroy "));
    EXPECT_EQ(Scenes::ObjectCount(), 0);
}

TEST_F(Lifetime, AnObjectThatSwitchesItselfOffInItsCreationWakesLater) {
    On("A.create", [](Probe& probe) { probe.Object().SetActive(false); });
    LoadPair();
    Frames();
    // A goes off before its enable hook, and that holds back B's creation too, not just its
    // enabling.
    EXPECT_EQ(TakeJournal(), "A.create ");

    Object("A").SetActive(true);
    EXPECT_EQ(TakeJournal(), "A.enable B.create B.enable ");
}

TEST_F(Lifetime, SwitchingOffAndOnWithinAFrameDoesNotDoubleItsHooks) {
    Probe& probe = Make<Probe>("A");
    Frames();
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    TakeJournal();
    Frames();
    // A second listing left behind by the switching would show up here as a doubled entry.
    EXPECT_EQ(TakeJournal(), "A.step A.frame A.late ");
}

TEST_F(Lifetime, ADeadReferenceIsALoggedExceptionAndTheFrameGoesOn) {
    LoadPair();
    On("A.frame", [](Probe& probe) { probe.other->SetNumber(1); });
    DestroyNow(Object("A/B"));
    // The new occupant of the freed slot must not bring the old reference back to life.
    Make<Probe>("C");
    Frames();
    // The failure ends only A's frame hook: it is logged once, and C's frame and both late hooks
    // still follow.
    EXPECT_EQ(log.Take("has been destroyed OnFrame of Probe on A"), 1);
    EXPECT_THAT(TakeJournal(), testing::EndsWith("A.frame C.frame A.late C.late "));
}

TEST_F(Lifetime, TheDestroyHookCanSaveAChild) {
    LoadPair();
    // By now B is disabled, but its own destroy hook would come only after A's, so moving it to
    // the root here still takes it out of the dying tree.
    On("A.destroy", [](Probe& probe) { probe.other->Object().SetParent({}); });
    Destroy(Object("A"));
    Frames(2);
    EXPECT_TRUE(Object("B").IsActive());
    EXPECT_THAT(TakeJournal(), testing::EndsWith("B.frame B.late "));
}

TEST_F(Lifetime, ADestroyedObjectCannotBeMadePersistent) {
    LoadPair();
    SceneObject& destroyed = Object("A");
    DestroyNow(destroyed);
    Scenes::MakePersistent(destroyed);
    EXPECT_TRUE(Scenes::Roots().empty());
}

TEST_F(Lifetime, ACopyPointsAtItsOwnPartsAndTemplatesAreNeverFound) {
    Content::Provide("pair", R"({"components": {"Probe": {"other": "B", "number": 4,
        "onPing": [{"target": "B", "call": "SetNumber"}, {"target": "B", "call": "SetOther", "with": "."}]}},
        "children": [{"name": "B", "components": {"Probe": {}}}]})");
    const Ref<Probe> original = Content::Template("pair").GetComponent<Probe>();
    EXPECT_THAT(FindAll<Probe>(Inactive::Include), testing::IsEmpty());

    const Ref<Probe> copy = Instantiate(*original, {.position = Vec3{1, 2, 3}});
    // The journal holds the copy's hooks alone, so making the template ran none.
    EXPECT_EQ(TakeJournal(), "pair.create pair.enable B.create B.enable ");
    // The 7 goes to `SetNumber` on the copy's B, and the second call hands that B the copy itself.
    // The template's B keeps its 0, which shows that the copy's links lead to its own parts.
    copy->onPing.Raise(7);
    EXPECT_EQ(copy->number, 4);
    EXPECT_EQ(copy->other->number, 7);
    EXPECT_EQ(copy->other->other, copy);
    EXPECT_EQ(original->other->number, 0);
    EXPECT_EQ(copy->other->Object().Position(), Vec3(1, 2, 3));
}

TEST_F(Lifetime, ReparentingKeepsTheWorldPose) {
    LoadScene(
        R"([{"name": "Shelf", "position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2}, {"name": "Can", "position": [5, 0, 4]}])");
    SceneObject& can = Object("Can");
    can.SetParent(Object("Shelf"));
    // The can is 4 units along z from the shelf. Undoing the quarter turn makes that (-4, 0, 0),
    // and halving it for the shelf's scale of 2 gives (-2, 0, 0).
    EXPECT_TRUE(Approximately(can.LocalPosition(), {-2, 0, 0}));
    EXPECT_TRUE(Approximately(can.WorldScale(), One));

    Object("Shelf").SetPosition(Zero);
    EXPECT_TRUE(Approximately(can.Position(), {0, 0, 4}));
}

/// Counts what it hears of its object's pose.
class PoseEar : public Component {
public:
    static void Describe(Type<PoseEar>&) {}

    int moves = 0;
    int stalings = 0;

private:
    void OnPoseChanged() override { ++moves; }
    void OnPoseStale() override { ++stalings; }
};

TEST_F(Lifetime, EveryMoveIsHeardButStalenessOnlyOnceUntilThePoseIsRead) {
    Types().Add<PoseEar>();
    LoadScene(R"([{"name": "Cart", "children": [{"name": "Box", "components": {"PoseEar": {}}}]}])");
    SceneObject& cart = Object("Cart");
    SceneObject& box = Object("Cart/Box");
    PoseEar& ear = Get<PoseEar>("Cart/Box");
    const auto heard = [&] { return std::pair(std::exchange(ear.moves, 0), std::exchange(ear.stalings, 0)); };
    (void)box.Position();
    // Drops what was counted up to here, so that counting starts from a pose that has just been
    // read.
    heard();

    cart.SetPosition({1, 0, 0});
    box.SetLocalPosition({0, 1, 0});
    cart.SetPosition({2, 0, 0});
    // Two moves of the cart and one of the box are heard as three, but nobody read the box in
    // between, so it went stale only at the first.
    EXPECT_EQ(heard(), std::pair(3, 1));
    // Reading the cart leaves the box as stale as it was.
    (void)cart.Position();
    cart.SetPosition({3, 0, 0});
    EXPECT_EQ(heard(), std::pair(1, 0));
    // Reading the box makes its pose fresh, so the next move of the cart counts as a staling
    // again.
    EXPECT_EQ(box.Position(), Vec3(3, 1, 0));
    cart.SetPosition({4, 0, 0});
    EXPECT_EQ(heard(), std::pair(1, 1));
}

/// Its late frame rests when it is told to, as an idle particle system's does.
class Rester : public Component {
public:
    static void Describe(Type<Rester>&) {}
    void Rest() { RestLateFrame(); }
    void Wake() { WakeLateFrame(); }

private:
    void OnLateFrame() override { *Probe::journal += Object().Name() + ".late "; }
};

TEST_F(Lifetime, ARestingLateFrameComesBackInItsPlaceInTheSamePassIfThatIsStillToCome) {
    Types().Add<Rester>();
    LoadScene(R"([{"name": "A", "components": {"Probe": {}}}, {"name": "R", "components": {"Rester": {}}},
                  {"name": "C", "components": {"Probe": {}}}])");
    Rester& rester = Get<Rester>("R");
    // Runs a frame and returns the names from its late entries alone, in order: `A.step A.late
    // R.late ` becomes `AR`.
    const auto lateFrame = [this] {
        TakeJournal();
        Frames();
        std::istringstream journal(TakeJournal());
        std::string late;
        for (std::string entry; journal >> entry;) {
            if (entry.ends_with(".late")) late += entry.substr(0, entry.find('.'));
        }
        return late;
    };
    EXPECT_EQ(lateFrame(), "ARC");
    rester.Rest();
    EXPECT_EQ(lateFrame(), "AC");
    EXPECT_EQ(lateFrame(), "AC");

    // A comes before R in the pass, so R is awake in time for its own place in it.
    On("A.late", [&](Probe&) { rester.Wake(); });
    EXPECT_EQ(lateFrame(), "ARC");
    // Without this A would go on waking R in each later pass.
    Probe::script->clear();
    rester.Rest();
    EXPECT_EQ(lateFrame(), "AC");

    // Woken from behind its place, it waits for the next pass, and then comes before C again.
    On("C.late", [&](Probe&) { rester.Wake(); });
    EXPECT_EQ(lateFrame(), "AC");
    Probe::script->clear();
    EXPECT_EQ(lateFrame(), "ARC");

    // Resting and woken before a pass, it is met once; one enabled later comes after it.
    Make<Probe>("D");
    rester.Rest();
    rester.Wake();
    EXPECT_EQ(lateFrame(), "ARCD");
    rester.Rest();
    EXPECT_EQ(lateFrame(), "ACD");
    rester.Wake();
    // Waking one that is already awake must not list it twice.
    rester.Wake();
    EXPECT_EQ(lateFrame(), "ARCD");

    // Switched off and on while resting, it is listed afresh, at the end.
    rester.Rest();
    EXPECT_EQ(lateFrame(), "ACD");
    rester.SetEnabled(false);
    rester.SetEnabled(true);
    EXPECT_EQ(lateFrame(), "ACDR");
}

TEST_F(Lifetime, WhatIsMadeDuringALoadBelongsToThatScene) {
    Content::Provide("level", R"({"objects": [{"name": "A", "components": {"Probe": {}}}]})");
    On("A.create", [](Probe&) {
        SceneObject::Create("Made");
        Scenes::MakePersistent(SceneObject::Create("Kept"));
    });
    LoadScene(R"([{"name": "Boot"}])");
    Scenes::LoadAdditive("level");
    Frames();
    // Made was created inside a hook while `level` was loading, so it goes with that scene. Kept
    // is spared because it was made persistent, and Boot because it came from another scene.
    Scenes::Unload("level");
    Frames();
    EXPECT_FALSE(Scenes::FindObject("Made"));
    EXPECT_TRUE(Scenes::FindObject("Boot"));
    EXPECT_TRUE(Scenes::FindObject("Kept"));
}

TEST_F(Lifetime, PathsTellNamesakesApart) {
    LoadScene(R"([{"name": "Old tyre", "repeat": {"count": 2, "step": [1, 0, 0]}, "children": [{"name": "Hub"}]}])");
    // A path writes the space as an underscore and marks the second namesake with `#2`. One step
    // of the repeat puts that one, and its Hub, at x = 1.
    EXPECT_EQ(Object("Old_tyre#2/Hub").Position(), Right);
    EXPECT_EQ(Object("Old_tyre/Hub").Position(), Zero);
}

using Events = ProbeTest;

TEST_F(Events, ListenersMayRemoveThemselvesAndDestroyOwnersDuringARaise) {
    const Ref<Probe> source = Make<Probe>("Source"), victim = Make<Probe>("Victim"),
                     bystander = Make<Probe>("Bystander");
    std::string heard;
    // In the middle of the raise this listener removes itself and destroys both the next
    // listener's owner and the source. The victim's listener must then be skipped, while the last
    // one, whose owner lives on, is still called.
    source->onPing.Add(bystander, [&](int) {
        heard += "first ";
        source->onPing.Remove(bystander);
        DestroyNow(victim->Object());
        DestroyNow(source->Object());
    });
    source->onPing.Add(victim, [&](int) { heard += "victim "; });
    source->onPing.Add(Owner::Run(), [&](int) { heard += "last "; });
    source->onPing.Raise(0);
    EXPECT_EQ(heard, "first last ");
}

TEST_F(Events, WiredListenersComeFirstAndOutliveRemoveAll) {
    LoadScene(R"([{"name": "A", "components": {"Probe": {"onPing": [{"target": ".", "call": "SetNumber"}]}}}])");
    Probe& probe = Get<Probe>("A");
    probe.onPing.Add(probe, [&](int) { probe.number *= 10; });
    probe.onPing.Raise(2);
    // The wired call sets 2 first and the added listener makes it 20; the other way round it would
    // end as 2.
    EXPECT_EQ(probe.number, 20);
    probe.onPing.RemoveAll();
    probe.onPing.Raise(3);
    // Only the added listener is gone: the wired call still sets 3, and nothing turns it into 30.
    EXPECT_EQ(probe.number, 3);
}

}  // namespace
