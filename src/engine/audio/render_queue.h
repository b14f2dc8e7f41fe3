#pragma once
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class Recording;

/// Renders recordings on a thread of its own, in the order given, so that no frame waits for the synthesiser.
class RenderQueue {
public:
    RenderQueue();

    void Add(std::shared_ptr<const Recording> recording);

private:
    void Work(std::stop_token stop);
    std::shared_ptr<const Recording> Take(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::shared_ptr<const Recording>> waiting;
    std::jthread worker;  ///< Last, so that it is joined before the rest goes.
};

}  // namespace engine
