// Making the garages' cars and clients, as a pit stop does when one drives in.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/data/content.h"
#include "engine/scene/scene_object.h"

namespace {

const char* const Templates[] = {"garages/paint_and_wash/cars/flat_battery", "garages/tuning_yard/cars/bumper",
                                 "garages/tuning_yard/cars/engine", "characters/client_1"};

/// One copy made each run, and destroyed in a frame that is not timed, in the garage the template belongs to.
void InstantiateCar(benchmark::State& state) {
    const int index = static_cast<int>(state.range());
    BenchGame game(index == 0 ? 1 : 2);
    const engine::SceneObject& original = engine::Content::Template(Templates[index]);
    for ([[maybe_unused]] auto run : state) {
        engine::SceneObject& copy = *engine::Instantiate(original, {.position = engine::Vec3(40, 0, 40)});
        state.PauseTiming();
        engine::Destroy(copy);
        game->Frame();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateCar)->DenseRange(0, 3)->Iterations(2'000)->Unit(benchmark::kMicrosecond);

}  // namespace
