// A whole frame, without drawing, while the crane ploughs through the debug panel's trash. It should stay under 4 ms.
#include <cmath>

#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "cars/vehicles/moving_crane.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/debug/debug_panel.h"

namespace {

constexpr engine::Vec2 Thumb{270, 400};
constexpr float ThumbReach = 100;
constexpr float RadiansPerFrame = 0.025f;
constexpr int Frames = 600;

void CraneAmongTrash(benchmark::State& state) {
    BenchGame bench;
    Driver& game = *bench;
    engine::FindFirst<DebugPanel>(engine::Inactive::Include)->SpawnMagnetCar();
    MovingCrane& crane = *engine::FindFirst<MovingCrane>();
    crane.TryPawnEnter(*PlayerManager::I()->PlayerInstance(), VehicleInteriorSeatType::Driver);
    // The finger goes down once and is never lifted; the loop sends nothing but moves.
    game.Touch(engine::TouchPhase::Began, Thumb);
    game.Stats();

    float angle = 0;
    for ([[maybe_unused]] auto run : state) {
        // A full circle takes about 251 frames (6.28 / 0.025), so 600 frames make some 2.4 turns.
        angle += RadiansPerFrame;
        // The finger stays 100 from where it went down, so only the direction of the drag changes.
        // The first move, at angle 0.025, goes to about (272.5, 500).
        game.Touch(engine::TouchPhase::Moved, Thumb + engine::Vec2(std::sin(angle), std::cos(angle)) * ThumbReach);
    }
    state.counters["caught"] = crane.Object().FindDescendant("Swarm")->ChildCount();
    state.counters["worstMs"] = game.Stats()["stepMs"]["max"].AsNumber();
}

BENCHMARK(CraneAmongTrash)->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace
