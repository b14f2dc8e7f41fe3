#include "engine/scene/per_run.h"

#include <vector>

namespace engine {
namespace {

constinit std::vector<std::function<void()>> resets;

}  // namespace

void AtEndOfRun(std::function<void()> reset) {
    resets.push_back(std::move(reset));
}

void EndRun() {
    // A destructor may use a value that is already gone, and so make it again: that one is dropped in turn.
    while (!resets.empty()) {
        const auto reset = std::move(resets.back());
        resets.pop_back();
        reset();
    }
}

}  // namespace engine
