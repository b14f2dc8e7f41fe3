#include "cars/pitstop/pitstop.h"
#include "support/game_test.h"

namespace {

struct Chain {
    const char* name;
    const char* bay;
    const char* car;
    const char* stations;
};

class Autoplay : public GameTest, public testing::WithParamInterface<Chain> {};

TEST_P(Autoplay, TakesAnOrderFromTheRawPartsToThePay) {
    const Chain& chain = GetParam();
    Boot(fmt::format(R"([
        {{ "name": "Bay", "use": "bays/{}", "position": [0, 0, 22], "with": {{ "index": 0, "stackIndex": 0, "cars": ["@cars/{}"] }} }},
        {{ "name": "Bin", "use": "stations/bin", "position": [22, 0, 10] }} {} ])",
                     chain.bay, chain.car, chain.stations));
    Do("autoplay 200 on");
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

}  // namespace
