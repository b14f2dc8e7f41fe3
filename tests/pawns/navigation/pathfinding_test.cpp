/*
 * Tests path finding at two levels. RouteOn runs the bare search, GetPath, on a small grid drawn
 * as text. The Pathfinding fixture loads real colliders, bakes them into a PathfindGrid and sends
 * requests through a Pathfinder, whose searches run in the background and deliver their results
 * during frames.
 */
#include <fmt/core.h>

#include "engine/physics/physics.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/navigation/pathfinder.h"
#include "support/engine_test.h"

using namespace testing;
using engine::Vec3;

namespace {

/// Each text is a row of unit cells, the first at z = 0: '#' is blocked, 'S' the start, 'T' the target and 'X' a
/// blocked target. Gives the way points as "x,z x,z ".
std::string RouteOn(const std::vector<std::string>& rows) {
    // All rows need the width of the first. The centre at (size - 1) / 2 puts the cell in column x
    // and row z at the world position (x, 0, z): six columns are centred on 2.5 and run from 0 to
    // 5.
    const engine::Vec2 size(rows.front().size(), rows.size());
    NodeGrid grid(Vec3(size.x - 1, 0, size.y - 1) / 2.f, size, 0.5f);
    Vec3 start, target;
    for (int z = 0; z < grid.Size().y; ++z) {
        for (int x = 0; x < grid.Size().x; ++x) {
            const char cell = rows[z][x];
            grid.GetNodeByCoordinates({x, z})->isWalkable = cell != '#' && cell != 'X';
            if (cell == 'S') start = Vec3(x, 0, z);
            if (cell == 'T' || cell == 'X') target = Vec3(x, 0, z);
        }
    }
    GetPath(grid, target, start);  // Must leave nothing behind that misleads the next search.

    std::string route;
    for (const Vec3& point : GetPath(grid, start, target)) route += fmt::format("{},{} ", point.x, point.z);
    return route;
}

TEST(PathSearch, KeepsTheFirstStepTheTurnsAndTheEnd) {
    EXPECT_EQ(RouteOn({"S....T"}), "1,0 5,0 ");
    // The start is not part of the route. 0,1 is the first step, 0,2 and 1,3 and 2,2 are turns,
    // and 2,0 is the end; 2,1 lies on a straight stretch and is left out.
    EXPECT_EQ(RouteOn({"S#T", ".#.", ".#.", "..."}), "0,1 0,2 1,3 2,2 2,0 ");
    EXPECT_EQ(RouteOn({"S##", "#.#", "##T"}), "1,1 2,2 ") << "it slips between corners";
    EXPECT_EQ(RouteOn({"ST."}), "") << "one step is no route";
    EXPECT_EQ(RouteOn({"S.#T"}), "");
}

TEST(PathSearch, ATargetDeepInsideAnObstacleComesOutTowardPlusX) {
    // The free cell 0,2 is only two columns from the target and the one at 6,2 is four away, yet
    // the route ends in the column x = 6.
    EXPECT_THAT(RouteOn({"S......", ".#####.", ".#X###.", ".#####."}), EndsWith(" 6,1 "));
    // From this target every cell toward plus x is blocked up to the edge, so there is no route,
    // although cells on the other side are free.
    EXPECT_EQ(RouteOn({"S.####", "..#X##", "..####"}), "");
}

class Pathfinding : public EngineTest {
protected:
    // The wall at x = 0 stands between West and East. Route ends are compared with them exactly,
    // so they have to be points on which a route can end.
    static constexpr Vec3 West{-8.5f, 0, 0.5f};
    static constexpr Vec3 East{8.5f, 0, 0.5f};

    Pathfinding() {
        Types().Add<PathfindGrid>();
        Types().Add<Pathfinder>();
    }

    /// The wall, switched off at first, cuts the grid in two.
    void LoadYard(int size = 20) {
        // Doubled braces come out of fmt as single ones. {0} is used for both the grid and the
        // wall, so the wall spans the grid at any size.
        LoadScene(fmt::format(R"([
            {{"name":"Grid","components":{{"PathfindGrid":{{"gridWorldSize":{0},"obstacleMask":["Obstacle"]}}}}}},
            {{"name":"Finder","components":{{"Pathfinder":{{"grid":"/Grid"}}}}}},
            {{"name":"Wall","active":false,"layer":"Obstacle","components":{{"BoxCollider":{{"size":[1,1,{0}]}}}}}}])",
                              size));
    }
    void Ask(Vec3 from, Vec3 to) {
        // Only the last point is kept, so each answer needs at least one. A request that can't be
        // met answers with its own start, and that is how the tests recognise it.
        Get<Pathfinder>("Finder").GetPathAsync(from, to,
                                               {log, [this](const WayPoints& path) { ends.push_back(path.back()); }});
    }
    void FinishFrame() {
        // Lets the background search end first, so that the frame finds its result whatever the
        // speed of the machine.
        Pathfinder::WaitForSearches();
        Frames();
    }
    bool IsWalkable(Vec3 position) {
        return Get<PathfindGrid>("Grid").Nodes().GetClosestNodeFromWorldPosition(position)->isWalkable;
    }

    std::vector<Vec3> ends;
};

TEST_F(Pathfinding, ABakeBlocksExactlyTheNodesThatTouchAnObstacle) {
    LoadScene(R"([
        {"name":"Grid","position":[3,1,0],"components":{"PathfindGrid":
            {"gridWorldSize":[21,16],"gridOffset":[0,0,2],"nodeRadius":0.4,"obstacleMask":["Obstacle"]}}},
        {"name":"Car","layer":"Obstacle","rotation":[0,30,10],"components":{"BoxCollider":{"size":[4,3,7]}}},
        {"name":"Ball","layer":"Obstacle","position":[13,2,9],"components":{"SphereCollider":{"radius":3}}},
        {"name":"Beam","layer":"Obstacle","position":[8,4,0],"components":{"BoxCollider":{"size":3}}},
        {"name":"Floor","components":{"BoxCollider":{"size":[50,3,50]}}}])");
    const NodeGrid& grid = Get<PathfindGrid>("Grid").Nodes();
    // A node is 0.8 wide: 21 / 0.8 = 26.25 gives 26 whole nodes, and 16 / 0.8 gives 20.
    ASSERT_EQ(grid.Size(), GridCoordinates(26, 20));

    int blocked = 0;
    for (int x = 0; x < grid.Size().x; ++x) {
        for (int y = 0; y < grid.Size().y; ++y) {
            const PathfindNode& node = *grid.GetNodeByCoordinates({x, y});
            // Asks the physics separately for each node, with the same radius as `nodeRadius` in
            // the scene. The beam hangs above the nodes, and the floor, which they do touch, is
            // not on the Obstacle layer; neither may block any.
            const bool touches =
                engine::Physics::CheckSphere(node.worldPosition, 0.4f, engine::LayerMask::Named({"Obstacle"}));
            EXPECT_NE(node.isWalkable, touches) << x << "," << y;
            blocked += touches;
        }
    }
    // Without this, a scene in which nothing touches the grid would pass as well.
    EXPECT_GT(blocked, 50);
}

TEST_F(Pathfinding, APartialBakeReachesOnlyItsSquareAndOnlyFromInsideTheGrid) {
    LoadYard();
    Object("Wall").SetActive(true);
    // The grid ends at z = 10. A centre just outside is ignored, even though a square of this size
    // would cover the wall.
    PathfindGrid::OnBakeGridPart().Raise({0, 0, 10.1f}, 50);
    EXPECT_TRUE(IsWalkable({0, 0, 9}));
    PathfindGrid::OnBakeGridPart().Raise({0, 0, 10}, 2);
    EXPECT_FALSE(IsWalkable({0, 0, 7.5f}));
    // The wall runs through here too, but the node keeps its old state because the partial bake
    // did not reach it.
    EXPECT_TRUE(IsWalkable({0, 0, 6.5f}));
}

TEST_F(Pathfinding, RequestsAreServedInOrderOneAFrameAndBakesWaitTheirTurn) {
    LoadYard();
    Ask(West, East);
    Object("Wall").SetActive(true);
    PathfindGrid::OnBakeGrid().Raise();
    Ask(West, East);
    Ask(East, West);
    // No frame has run yet, so the bake is still waiting behind the first request, which is
    // answered as if there were no wall.
    EXPECT_TRUE(IsWalkable(engine::Zero));

    for (const std::size_t served : {1, 2, 3}) {
        FinishFrame();
        EXPECT_EQ(ends.size(), served);
    }
    // The wall stands in the way of the later two, which so end where they began.
    EXPECT_THAT(ends, ElementsAre(East, West, East));
}

/// These searches flood half of a large grid, so they are still running when things happen around them.
TEST_F(Pathfinding, ASearchSurvivesBakesAndTheLossOfItsGridOrItsLevel) {
    LoadYard(400);
    Object("Wall").SetActive(true);
    PathfindGrid::OnBakeGrid().Raise();
    for (int i = 0; i < 3; ++i) Ask(West, East);
    while (ends.size() < 2) {
        // Rebakes the area around the start of searches that are under way; their results must not
        // change.
        PathfindGrid::OnBakeGridPart().Raise(West, 9);
        Frames();
    }
    // At least one of the three requests may still be unanswered here, and another follows with no
    // grid at all. Both have to be answered, with their start.
    engine::DestroyNow(Object("Grid"));
    Ask(West, East);
    while (ends.size() < 4) Frames();
    EXPECT_THAT(ends, Each(West));

    LoadYard(400);
    Ask({-199, 0, -199}, {199, 0, 150});
    Ask(West, East);
    // Takes the finder away with two requests open. Their callbacks must not run any more, so the
    // count stays at 4.
    LoadScene("[]");
    FinishFrame();
    EXPECT_EQ(ends.size(), 4u);
}

}  // namespace
