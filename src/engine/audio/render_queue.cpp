#include "engine/audio/render_queue.h"

#include <algorithm>

#include "engine/audio/recording.h"

namespace engine {

RenderQueue::RenderQueue() : worker([this](std::stop_token stop) { Work(stop); }) {}

void RenderQueue::Add(std::shared_ptr<const Recording> recording) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(recording));
    added.notify_one();
}

void RenderQueue::Work(std::stop_token stop) {
    while (const auto recording = TakeShortest(stop)) recording->Samples();
}

std::shared_ptr<const Recording> RenderQueue::TakeShortest(std::stop_token stop) {
    std::unique_lock lock(mutex);
    added.wait(lock, stop, [this] { return !waiting.empty(); });
    if (stop.stop_requested()) return nullptr;
    const auto shortest = std::ranges::min_element(waiting, {}, &Recording::SampleCount);
    auto recording = std::move(*shortest);
    waiting.erase(shortest);
    return recording;
}

}  // namespace engine
