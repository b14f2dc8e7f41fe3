// The shipped garages, fully built by autoplay and with all their staff at work.
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "engine/motion/animator.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/widgets/widget_renderer.h"

namespace {

void Complete(benchmark::State& state, Driver& game) {
    if (!game.Execute("autoplay 3600")["finished"].AsBool()) state.SkipWithError("autoplay did not finish");
    game.Wait(10);
    game.Stats();
}

/// Without drawing. The mean should stay within four times the bare Bullet reference, and the 99th percentile under 2
/// ms.
void FrameInCompleteGarage(benchmark::State& state) {
    BenchGame game(static_cast<int>(state.range()) - 1);
    Complete(state, *game);
    for ([[maybe_unused]] auto run : state) game->Frame();
    state.counters["p99Ms"] = game->Stats()["stepMs"]["p99"].AsNumber();
}
BENCHMARK(FrameInCompleteGarage)->DenseRange(1, 3)->Iterations(20'000)->Unit(benchmark::kMillisecond);

/// With drawing, and reading the picture back, at 540 by 960. Sixty frames a second allow 16.7 ms.
void DrawnFrameInCompleteGarage(benchmark::State& state) {
    BenchGame game(static_cast<int>(state.range()) - 1);
    Complete(state, *game);
    const engine::GlSurface surface;
    engine::WidgetRenderer widgets;
    engine::FrameRenderer renderer{&widgets};
    engine::Pixels picture;
    const auto frame = [&] {
        game->Frame();
        engine::Animator::PoseAll();
        state.counters["triangles"] = renderer.DrawTo(picture).triangles;
    };
    // What stands still is baked after a while.
    for (int i = 0; i < 60; ++i) frame();
    for ([[maybe_unused]] auto run : state) frame();
}
BENCHMARK(DrawnFrameInCompleteGarage)->DenseRange(1, 3)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
