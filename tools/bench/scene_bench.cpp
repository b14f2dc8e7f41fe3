#include <benchmark/benchmark.h>

#include "engine/data/type.h"
#include "engine/engine.h"
#include "engine/platform/install.h"

namespace {

class Ornament : public engine::Component {};

/// Objects that override no per-frame hook must cost a frame nothing.
void FrameWithIdleObjects(benchmark::State& state) {
    engine::Engine runtime(engine::DefaultContentFolder());
    engine::TypeRegistry::Shared().Add<Ornament>();
    for (int i = 0; i < state.range(); ++i) engine::SceneObject::Create("Ornament").AddComponent<Ornament>();
    for ([[maybe_unused]] auto run : state) runtime.Frame(1.0 / 60);
}
BENCHMARK(FrameWithIdleObjects)->Arg(0)->Arg(10'000);

}  // namespace
