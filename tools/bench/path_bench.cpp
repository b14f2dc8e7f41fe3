/*
 * Times the baking of a navigation grid and path searches on it, in a bare engine instead of the
 * whole game. The fixture loads a small scene from inline JSON and keeps a reference to its grid.
 * Both searches go through one helper, which repeats a single query.
 */
#include <benchmark/benchmark.h>

#include "engine/data/content.h"
#include "engine/engine.h"
#include "engine/platform/install.h"
#include "engine/scene/scenes.h"
#include "pawns/navigation/path_search.h"
#include "pawns/navigation/pathfind_grid.h"
#include "pawns/types.h"

namespace {

/// 400 by 400 nodes, with 400 cars parked askew on them and a strip along the -x edge that is walled off.
class Yard : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        runtime.emplace(engine::DefaultContentFolder());
        // The scene names PathfindGrid, so its type has to be known before the load.
        RegisterPawnTypes(engine::TypeRegistry::Shared());
        engine::Content::Provide("scenes/yard", R"({"objects": [
            {"name": "Grid", "components": {"PathfindGrid": {"gridWorldSize": 400, "obstacleMask": ["Obstacle"]}}},
            {"name": "Wall", "layer": "Obstacle", "position": [-195, 0, 0], "components": {"BoxCollider": {"size": [1, 4, 400]}}},
            {"name": "Row", "layer": "Obstacle", "position": [-175, 0, -175], "repeat": {"count": 20, "step": [0, 0, 18]},
             "children": [{"name": "Car", "rotation": [0, 20, 0], "repeat": {"count": 20, "step": [18, 0, 0]},
                           "components": {"BoxCollider": {"size": [7, 4, 13]}}}]}]})");
        engine::Scenes::Load("scenes/yard");
        // No frame runs here to carry out the load, and the look-up below needs the scene's
        // objects.
        engine::Scenes::CarryOutRequests();
        grid = engine::FindFirst<PathfindGrid>();
    }
    void TearDown(benchmark::State&) override { runtime.reset(); }

    void Search(benchmark::State& state, engine::Vec3 from, engine::Vec3 to) {
        // Begun once, outside the loop, so that only the search itself is timed.
        const auto nodes = grid->BeginSearch();
        for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(GetPath(*nodes, from, to));
    }

    std::optional<engine::Engine> runtime;
    engine::Ref<PathfindGrid> grid;
};

/// This one runs on the main thread, whenever something is built.
BENCHMARK_F(Yard, BakeTheWholeGrid)(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) grid->UpdateNodes();
}

BENCHMARK_F(Yard, SearchAcrossAGarage)(benchmark::State& state) {
    Search(state, {-40, 0, -22}, {32, 0, 14});
}

BENCHMARK_F(Yard, SearchEverywhereInVain)(benchmark::State& state) {
    // The goal at x = -199 lies behind the wall, which stands at x = -195 and spans z from -200 to
    // 200.
    Search(state, {190, 0, 190}, {-199, 0, 0});
}

}  // namespace
