/*
 * Writes a scene with one bay as JSON text, boots the game on it, and plays on until the bay's
 * order reaches the state a test wants. The order helpers all wait through Await, so a state that
 * never comes ends the test with an exception.
 */
#include "support/bay_test.h"

#include <stdexcept>

#include <fmt/core.h>

void BayTest::BootBay(const std::string& kind, const std::string& with, const std::string& fields,
                      const std::string& others) {
    // For fmt, {{ and }} are literal braces; only the single {} pairs take the arguments, in
    // order.
    Boot(fmt::format(R"([{{ "name": "PlayerSpawn", "position": [{}, 0, {}] }},
                         {{ "name": "Bay", "use": "bays/{}", "with": {{ "index": 3, "stackIndex": 0, {} }},
                            "components": {{ "Pitstop": {{ {} }} }} }} {}])",
                     Forecourt.x, Forecourt.z, kind, with, fields, others));
}

void BayTest::BootWithOrder(const std::string& car) {
    BootBay("lift", fmt::format(R"("cars": ["@cars/{}"])", car));
    AwaitOrder();
}

void BayTest::Await(const std::function<bool()>& condition, double seconds) {
    if (!Game().WaitUntil(condition, seconds)) throw std::runtime_error("waited in vain");
}

void BayTest::AwaitOrder() {
    Await([this] { return Bay().Order() && !Bay().Order()->Completed(); });
}

void BayTest::WaveOrderThrough() {
    AwaitOrder();
    // Fetched once, so that the wait drives this same order to its end.
    const auto order = Bay().Order();
    Await([&] {
        order->CompleteCurrentStage();
        return order->Completed();
    });
}
