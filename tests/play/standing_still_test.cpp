#include "pawns/workers/worker.h"
#include "support/game_test.h"
#include "world/staff/worker_station.h"

namespace {

/// The shipped tyre shop with both lifts built, the first mechanic for sale and 400 in the wallet.
class StandingStill : public GameTest {
protected:
    StandingStill() {
        UseShippedGarages();
        WriteFile("gamedata.json", R"({"player":{"startTutorialDone":true,"inventoryResources":[{"t":3,"a":400}]}})");
        WriteFile("Levels/Level_0.json", R"({"c":[{"i":0,"s":0,"u":true,"c":true},{"i":1,"s":1,"u":true,"c":true},
                                                   {"i":2,"s":1,"u":true,"c":true},{"i":3,"s":0,"u":true,"c":false}],
                                              "m":[{"i":"first_car","cA":1,"tA":1,"u":true,"c":true},
                                                   {"i":"new_lift","cA":1,"tA":1,"u":true,"c":true}]})");
        Boot();
    }

    static constexpr std::string_view Hire = "Zone1/TyreHall/Mechanic1";
};

TEST_F(StandingStill, AfterTheFirstHireBuysNoUpgrade) {
    Do("walk " + PathOf(Hire));
    Wait(20);
    EXPECT_EQ(Money(), 400 - 60);
    const auto worker = Get<WorkerStation>(Hire).WorkerInstance();
    ASSERT_TRUE(worker);
    EXPECT_GT(engine::Distance(worker->Object().Position(), Object(Hire).Position()), 5) << "it has gone to work";

    // Only a step off and back on buys the first upgrade.
    Do("walk " + PathOf("Zone1/TyreHall/Bin"));
    const int before = Money();
    Do("walk " + PathOf(Hire));
    Wait(5);
    EXPECT_EQ(Money(), before - 50);
}

}  // namespace
