/*
 * Times two things on a shop screen of twenty cards: turning its widgets into triangles, and
 * finding the widget under a point. The fixture loads the screen and runs a single frame; no more
 * frames follow, so every iteration sees the same layout.
 */
#include <benchmark/benchmark.h>

#include "engine/data/content.h"
#include "engine/engine.h"
#include "engine/platform/install.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/draw/painter.h"
#include "engine/widgets/pointer.h"

namespace {

/// Twenty cards, each with an icon and a price.
constexpr const char* Shop = R"({ "objects": [
  { "name": "Shop", "components": { "Canvas": {}, "LayoutGroup": { "perLine": 4, "spacing": 20 } }, "children": [
    { "name": "Card", "use": "ui/panel", "with": { "size": [240, 340] }, "repeat": { "count": 20 }, "children": [
      { "name": "Icon", "use": "ui/icon", "with": { "sprite": "LevelResources/Tire", "size": 160 } },
      { "name": "Price", "use": "ui/label",
        "with": { "text": "1.5K<sprite=\"LevelResources/Money\" index=0>", "anchor": "Bottom", "size": [0, 90] } } ] } ] } ] })";

class Widgets : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        runtime.emplace(engine::DefaultContentFolder());
        engine::Screen::Resize(540, 960);
        engine::Content::Provide("scenes/shop", Shop);
        engine::Scenes::Load("scenes/shop");
        // This frame brings in the requested scene, so the widgets exist before anything is
        // measured.
        runtime->Frame(1.0 / 60);
    }
    void TearDown(benchmark::State&) override { runtime.reset(); }

    std::optional<engine::Engine> runtime;
};

/// The argument is 1 to rasterise every letter, icon and corner afresh, as in the first frame that shows them.
BENCHMARK_DEFINE_F(Widgets, Paint)(benchmark::State& state) {
    // The atlas outlives the iterations, so with argument 0 only the first has to fill it.
    engine::widgets::Atlas atlas;
    engine::widgets::Painter painter(atlas);
    for ([[maybe_unused]] auto iteration : state) {
        if (state.range(0)) atlas.Clear();
        // Three indices make a triangle: 300 of them count as 100.
        state.counters["triangles"] = double(painter.Paint(engine::Canvas::Space::Screen).indices.size()) / 3;
    }
}
BENCHMARK_REGISTER_F(Widgets, Paint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_F(Widgets, HitTest)(benchmark::State& state) {
    // The point lies halfway down the 960 high screen. Passing the result on keeps the call from
    // being optimised away.
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(engine::Pointer::WidgetAt({200, 480}));
}

}  // namespace
