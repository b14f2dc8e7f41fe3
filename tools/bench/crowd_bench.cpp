// How a frame's cost grows with the pawns and items in a level: ten times as many should cost at most twelve times as
// much.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/data/content.h"

namespace {

constexpr int BaySpacing = 44;
constexpr int BaysInRow = 8;

/// Each bay comes with a mechanic, a client, a rack and a bin, and fills its money stack.
std::string LevelOf(int bays) {
    std::string objects;
    for (int bay = 0; bay < bays; ++bay) {
        objects +=
            fmt::format(R"({}{{ "name": "Cell", "position": [{}, 0, {}], "children": [
            {{ "name": "Bay", "use": "bays/lift", "with": {{ "index": {}, "stackIndex": {}, "cars": ["@cars/tyres_2"], "vips": [] }} }},
            {{ "use": "stations/rack", "position": [16, 0, 6] }}, {{ "use": "stations/bin", "position": [-12, 0, 6] }},
            {{ "use": "staff/station", "position": [12, 0, -12],
               "with": {{ "job": {{ "$type": "WorkerMechanicBehaviour", "workerStation": ".", "assignedPitStop": "../Bay" }} }} }} ] }})",
                        bay == 0 ? "" : ",", 30 + bay % BaysInRow * BaySpacing, bay / BaysInRow * BaySpacing, bay, bay);
    }
    return fmt::format(R"({{ "objects": [{{ "name": "Garage", "use": "levels/skeleton",
        "with": {{ "data": "levels/garages#garage_1", "walkSize": [380, 240], "walkCenter": [180, 0, 90] }},
        "children": [{{ "name": "Level", "children": [{{ "name": "Zone1", "use": "levels/zone", "children": [{}] }}] }}] }}] }})",
                       objects);
}

void FrameWithStaffedBays(benchmark::State& state) {
    BenchGame game(0, [&] { engine::Content::Provide("scenes/garage_1", LevelOf(static_cast<int>(state.range()))); });
    game->Wait(120);
    for ([[maybe_unused]] auto run : state) game->Frame();
    const engine::Json stats = game->Stats();
    state.counters["objects"] = stats["objects"].AsNumber();
    state.counters["errors"] = stats["errors"].AsNumber();
}
BENCHMARK(FrameWithStaffedBays)->Arg(4)->Arg(40)->Iterations(7200)->Unit(benchmark::kMillisecond);

}  // namespace
