/*
 * Lets autoplay run small production levels and checks that cars are served and paid for. Each row
 * of chains names a bay, a car and the extra stations; the parameterised test splices them into
 * one level, plays it, then walks to the cash and compares the money with the cars served. A
 * second test starts with goods in hand and a chore waiting, and looks at the player between short
 * stretches of play.
 */
#include "cars/pitstop/pitstop.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "support/game_test.h"
#include "support/world_test.h"
#include "world/timed/time_interactable.h"

namespace {

struct Chain {
    const char* name;
    const char* bay;
    const char* car;
    // A JSON fragment put straight after the bin's entry, so it starts with a comma, or is empty
    // when the chain adds no station.
    const char* stations;
};

class Autoplay : public GameTest, public testing::WithParamInterface<Chain> {};

TEST_P(Autoplay, TakesAnOrderFromTheRawPartsToThePay) {
    const Chain& chain = GetParam();
    // Doubled braces come out of fmt as single ones; those inside the stations text are written
    // singly, because an argument is not parsed for them.
    Boot(fmt::format(R"([
        {{ "name": "Bay", "use": "bays/{}", "position": [0, 0, 22], "with": {{ "index": 0, "stackIndex": 0, "cars": ["@cars/{}"] }} }},
        {{ "name": "Bin", "use": "stations/bin", "position": [22, 0, 10] }} {} ])",
                     chain.bay, chain.car, chain.stations));
    Do("autoplay 200 on");
    // Read before the walk, so a car finished on the way cannot raise the sum asked for below: 4
    // served cars ask for at least 40.
    const int served = Get<Pitstop>("Bay").CompletedCars();
    EXPECT_GE(served, 4);
    Do("walk " + PathOf("Bay/Cash"));
    Wait(2);
    EXPECT_GE(Money(), served * 10);
}

const Chain chains[] = {
    {"Tyres", "lift", "tyres_and_oil", R"(,
        { "use": "stations/rack", "position": [-24, 0, 10] },
        { "use": "stations/rack", "position": [-24, 0, -8], "with": { "resource": "resources/oil" } })"},
    {"Paint", "booth", "repair_and_paint", R"(,
        { "use": "stations/rack", "position": [-30, 0, 0], "with": { "resource": "resources/spray" } })"},
    {"Wash", "wash", "wash", ""},
    {"Charger", "lift", "battery", R"(,
        { "use": "stations/rack", "position": [-30, 0, 0], "with": { "resource": "resources/car_battery" } },
        { "use": "stations/charger", "position": [-8, 0, -6] })"},
    {"Bench", "lift", "engine_swap", R"(,
        { "use": "stations/rack", "position": [-30, 0, 0], "with": { "resource": "resources/blocks" } },
        { "use": "stations/rack", "position": [-30, 0, -18], "with": { "resource": "resources/mechanisms" } },
        { "use": "stations/supply", "position": [-10, 0, -22], "with": { "resource": "resources/covers", "amount": 1 } },
        { "use": "stations/bench", "position": [-8, 0, -6] })"},
    {"Tuning", "lift", "spoiler", R"(,
        { "use": "stations/rack", "position": [-30, 0, 0], "with": { "resource": "resources/old_spoiler" } },
        { "use": "stations/tuning_table", "position": [-8, 0, -6] },
        { "use": "stations/parts_painter", "position": [12, 0, -6] })"},
};

INSTANTIATE_TEST_SUITE_P(, Autoplay, testing::ValuesIn(chains), [](const auto& info) { return info.param.name; });

class AutoplayChores : public WorldTest {};

// A chore wants free hands, and no bin takes new goods: the oil in hand goes to the cars that want it first.
TEST_F(AutoplayChores, NeverStandsAtAChoreWithGoodsInHand) {
    // This layout has no rack: the two oils handed over below are what it starts with.
    Boot(R"([
        { "name": "Bay", "use": "bays/lift", "position": [0, 0, 22], "with": { "index": 0, "stackIndex": 0, "cars": ["@cars/oil_1"] } },
        { "name": "Bin", "use": "stations/bin", "position": [22, 0, 10] },
        { "name": "Junk", "use": "stations/job", "position": [-20, 0, 4], "with": { "index": 1, "unlocked": true } } ])");
    Give(ThePlayer(), {"oil", "oil"});
    const TimeInteractable& junk = Get<TimeInteractable>("Junk");
    // A look every few seconds: a shorter play would end before a stop at the junk was through.
    for (int second = 0; second < 120 && !junk.Completed(); second += 6) {
        Do("autoplay 6 on");
        const bool atTheJunk = engine::Distance(ThePlayer().Object().Position(), Object("Junk").Position()) < 3;
        ASSERT_FALSE(atTheJunk && !ThePlayer().Inventory()->IsEmpty())
            << "at the junk with goods in hand, " << second << " s in";
    }
    // The loop also ends when its 120 seconds, 20 looks of 6, run out, so completion is checked
    // here.
    EXPECT_TRUE(junk.Completed());
    EXPECT_GE(Get<Pitstop>("Bay").CompletedCars(), 2);
}

}  // namespace
