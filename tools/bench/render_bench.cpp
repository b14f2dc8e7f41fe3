/*
 * Times a full frame, simulated and drawn into a picture in memory, at each quality level. The
 * scene is inline JSON, loaded into an engine without the game around it. One lambda runs the
 * frame and draws from inside it, and the warm-up and the timed loop share it.
 */
#include <benchmark/benchmark.h>

#include "engine/data/content.h"
#include "engine/engine.h"
#include "engine/platform/install.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/quality.h"
#include "engine/scene/scenes.h"

namespace {

/// A full view at the triangle budget: eight cars on lifts, two dozen animated people and a heap of stock.
constexpr const char* BusyGarage = R"({ "objects": [
  { "name": "Camera", "components": { "Camera": {}, "CameraRig": {} } },
  { "name": "Focus" },
  { "name": "View", "use": "art/camera", "with": { "target": "../Focus" } },
  { "name": "Yard", "rotation": [0, 35, 0], "children": [
    { "name": "Floor", "use": "art/floor", "position": [-24, 0, -48], "with": { "columns": 12, "rows": 24 } },
    { "name": "Row", "position": [0, 0, -30], "repeat": { "count": 4, "step": [0, 0, 19] }, "children": [
      { "name": "Lift", "use": "art/lift", "repeat": [[-10, 0, 0], [10, 0, 0]] },
      { "name": "Car", "use": "art/car", "repeat": [[-10, 0, 0], [10, 0, 0]] },
      { "name": "Worker", "use": "characters/worker", "position": [-2, 0, -7], "repeat": { "count": 6, "step": [0, 0, 3] } },
      { "name": "Tire", "use": "art/prop", "with": { "model": "items#tire" }, "position": [2, 0.5, -4],
        "repeat": { "count": 8, "step": [0, 0.95, 0] } },
      { "name": "Money", "use": "art/prop", "with": { "model": "items#money" }, "position": [2, 0.25, 4],
        "repeat": { "count": 16, "step": [0, 0.48, 0] } } ] } ] } ] })";

/// The argument is the quality level. Reading the picture back makes the time include all of GL's work.
void DrawBusyGarage(benchmark::State& state) {
    // Declared before the engine and the renderer, so it is there when they are made and outlives
    // both.
    const engine::GlSurface surface;
    engine::Engine runtime(engine::DefaultContentFolder());
    engine::FrameRenderer renderer;
    engine::Screen::Resize(540, 960);
    engine::Quality::SetLevel(static_cast<int>(state.range(0)));
    engine::Content::Provide("scenes/busy", BusyGarage);
    engine::Scenes::Load("scenes/busy");

    engine::Pixels picture;
    engine::FrameStats stats;
    const auto frame = [&] { runtime.Frame(1.0 / 60, [&] { stats = renderer.DrawTo(picture); }); };
    // Half a second of scene time passes untimed, which keeps loading and first use out of the
    // figures.
    for (int warmUp = 0; warmUp < 30; ++warmUp) frame();
    for ([[maybe_unused]] auto iteration : state) frame();
    // Every frame overwrites `stats`, so the counters describe the last one, not an average.
    state.counters["triangles"] = stats.triangles;
    state.counters["drawCalls"] = stats.drawCalls;
}
// `DenseRange` includes its upper end, hence the minus one. Real time also counts waiting for work
// done outside this thread, which CPU time would miss.
BENCHMARK(DrawBusyGarage)->DenseRange(0, engine::Quality::LevelCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
