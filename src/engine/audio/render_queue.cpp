#include "engine/audio/render_queue.h"

#include "engine/audio/recording.h"

namespace engine {

RenderQueue::RenderQueue() : worker([this](std::stop_token stop) { Work(stop); }) {}

void RenderQueue::Add(std::shared_ptr<const Recording> recording) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(recording));
    added.notify_one();
}

void RenderQueue::Work(std::stop_token stop) {
    try {
        while (const auto recording = Take(stop)) recording->Samples(stop);
    } catch (const RenderStopped&) {
        // The queue is going; what was left unrendered renders on the first call that needs it.
    }
}

std::shared_ptr<const Recording> RenderQueue::Take(std::stop_token stop) {
    std::unique_lock lock(mutex);
    added.wait(lock, stop, [this] { return !waiting.empty(); });
    if (stop.stop_requested()) return nullptr;
    auto recording = std::move(waiting.front());
    waiting.pop_front();
    return recording;
}

}  // namespace engine
