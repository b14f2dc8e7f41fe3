/*
 * Runs a bot in a booted level and checks how it walks, arrives, gets stuck and changes behaviour.
 * WatchedBot takes the place of the prefab's own Bot and counts the calls of OnStuck. The tests
 * steer it either through its pathfinder or by giving it a behaviour, then let game time pass and
 * look at where it stands.
 */
#include "pawns/bots/bot.h"

#include "engine/data/type.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/navigation/pathfind_grid.h"
#include "support/game_test.h"
#include "world/props/garage_door_animation.h"

using engine::Vec3;

namespace {

struct WatchedBot : Bot {
    void OnStuck() override { ++timesStuck; }
    int timesStuck = 0;
};

/// Hands over to a wait from inside its own frame, and notes what happens to it.
struct HandOver : BotBehaviour {
    explicit HandOver(std::string& trace) : trace(trace) {}
    ~HandOver() override { trace += "freed"; }
    void OnDestroy() override { trace += "replaced "; }
    void OnUpdate() override {
        // Replaces this very object while its OnUpdate is still running. The next line uses a
        // member, so the bot has to keep the old behaviour alive until this call returns.
        bot->SetBehaviour(std::make_unique<BotBehaviourWait>());
        trace += "returned ";
    }
    // Refers to a string of the test, because the destructor still writes to it and the test reads
    // it after this object is gone.
    std::string& trace;
};

class Bots : public GameTest {
protected:
    // The same place as the bot's position in BootWith; change both together.
    static constexpr Vec3 Home{-20, 0, 20};
    static constexpr Vec3 Beyond{20, 0, 20};

    Bots() {
        settings.prepare = [] { engine::TypeRegistry::Shared().Add<WatchedBot>(); };
    }

    // `objects` is followed by a comma in the scene text, so it needs at least one JSON object.
    void BootWith(const std::string& objects) {
        Boot("[" + objects + R"(,
            {"name":"Bot","use":"pawns/bot","position":[-20,0,20],"with":{"skin":"@pawns/skins/player"},
             "components":{"Bot":null,"WatchedBot":{"pawnType":"Worker","physics":".","graphics":".",
                           "inventory":".","buffs":".","actions":".","pathFinder":"."}}}])");
    }
    // The wall covers z from 10 to 30 at x = 0, right across the line from Home to Beyond. Spot
    // lies at (30, 0, 30) + (-10, 0, -10) = (20, 0, 20), which is Beyond, while the bot is to look
    // at Point itself.
    void BootWithWall() {
        BootWith(R"(
            {"name":"Wall","position":[0,2,20],"layer":"Obstacle","components":{"BoxCollider":{"size":[2,4,20]}}},
            {"name":"Point","position":[30,0,30],"components":{"NavPoint":{"customPoint":"Spot","lookAtPoint":"."}},
             "children":[{"name":"Spot","position":[-10,0,-10]}]})");
    }

    WatchedBot& TheBot() { return Get<WatchedBot>("Bot"); }
    float DistanceTo(Vec3 point) { return engine::Distance(Object("Bot").Position(), point); }
    // `arrivals` is not reset here, so a test with several walks expects a running total.
    void WalkTo(Vec3 target) {
        const engine::Callback<> onArrived(TheBot(), [this] { ++arrivals; });
        TheBot().SetBehaviour(std::make_unique<BotPointWalk>(Object("Bot").Position(), target, onArrived));
    }

    int arrivals = 0;
};

TEST_F(Bots, WalkRoundAWallWithIdleHandsAndFaceWhatTheyCameFor) {
    BootWithWall();
    TheBot().Pathfinder()->SetPoint(Get<NavMesh::NavPoint>("Point"));
    // The hands are idle from the moment the point is set, before any frame has run.
    EXPECT_FALSE(TheBot().Actions()->IsEnabled());
    ASSERT_TRUE(Game().WaitUntil([this] { return TheBot().IsStopped(); }, 5));
    Wait(0.5);
    EXPECT_LT(DistanceTo(Beyond), 2.3f);
    EXPECT_LT(engine::Angle(Object("Bot").Forward(), Object("Point").Position() - Object("Bot").Position()), 2);
    EXPECT_TRUE(TheBot().Actions()->IsEnabled());
}

TEST_F(Bots, ArriveOnceWhetherTheTargetIsAtHandFarOrOutOfReach) {
    BootWith(
        R"({"name":"Fence","position":[30,2,0],"layer":"Obstacle","components":{"BoxCollider":{"size":[2,4,130]}}})");
    // The target is so near that the arrival is reported within the call, without a frame in
    // between.
    WalkTo(Home + engine::Right * 2.5f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(TheBot().IsWaiting());

    WalkTo(Beyond);
    Wait(5);
    EXPECT_EQ(arrivals, 2);
    // The fence at x = 30 runs from z = -65 to 65 and shuts this target off. The walk still
    // reports its arrival, and the bot stays near Beyond.
    WalkTo({40, 0, 20});
    Wait(1);
    EXPECT_EQ(arrivals, 3);
    EXPECT_LT(DistanceTo(Beyond), 2.3f);
}

TEST_F(Bots, IgnoreTheResultOfASearchThatWasOvertaken) {
    BootWithWall();
    BotPathfinder& path = *TheBot().Pathfinder();
    int paths = 0;
    path.onNewPoint.Add(TheBot(), [&] { ++paths; });

    // The path is cleared before a frame has passed, so the result of the search must not be
    // announced later.
    path.SetPoint(Home, Beyond);
    path.ClearPath();
    Wait(0.2);
    EXPECT_EQ(paths, 0);

    const Vec3 elsewhere{-20, 0, 40};
    path.SetPoint(Home, Beyond);
    // Overtakes the search of the line above: one path is announced, and it leads to the second
    // target.
    path.SetPoint(Home, elsewhere);
    Wait(3);
    EXPECT_EQ(paths, 1);
    EXPECT_LT(DistanceTo(elsewhere), 2.3f);
}

TEST_F(Bots, CountAsStuckOnlyWhileTheyTryToWalk) {
    BootWithWall();
    Wait(11);
    // Gives the way point directly, which sends the bot straight against the wall. The 11 s of
    // standing before do not count: it is stuck only between 10 and 12 s from here.
    TheBot().Pathfinder()->SetPoints({Beyond});
    Wait(10);
    EXPECT_EQ(TheBot().timesStuck, 0);
    Wait(2);
    EXPECT_EQ(TheBot().timesStuck, 1);
    TheBot().StopMovement(true);
    Wait(11);
    EXPECT_EQ(TheBot().timesStuck, 1);
}

TEST_F(Bots, KeepAReplacedBehaviourUntilItHasReturned) {
    BootWithWall();
    std::string trace;
    TheBot().SetBehaviour(std::make_unique<HandOver>(trace));
    Wait(0.1);
    // OnDestroy runs inside SetBehaviour, then OnUpdate finishes, and the destructor comes last.
    EXPECT_EQ(trace, "replaced returned freed");
}

TEST_F(Bots, SeeAGarageDoorOpenAndClose) {
    BootWith(R"({"name":"Door","use":"props/garage_door","position":[0,0,20]})");
    // Looks 4 units to the side of the door's origin and fetches the node afresh at each call, so
    // it sees the latest bake.
    const auto isWayClear = [this] {
        return Get<PathfindGrid>("WalkGrid").Nodes().GetClosestNodeFromWorldPosition({4, 0, 20})->isWalkable;
    };
    EXPECT_FALSE(isWayClear());
    Get<GarageDoorAnimation>("Door").Open();
    Wait(1.5);
    EXPECT_TRUE(isWayClear());
    EXPECT_FALSE(Object("Door/Shutter/Top").IsActive());
    Get<GarageDoorAnimation>("Door").Close();
    Wait(1.5);
    EXPECT_FALSE(isWayClear());
    EXPECT_TRUE(Object("Door/Shutter/Top").IsActive());
}

}  // namespace
