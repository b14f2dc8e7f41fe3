#pragma once
#include <utility>

#include "engine/scene/callback.h"
#include "engine/scene/time.h"

/// Throttles a burst of calls: the first runs at once, and of the rest only the last, when the window closes.
class FirstLastCallBatcher {
public:
    /// Seconds of game time.
    explicit FirstLastCallBatcher(float batchTime) : batchTime(batchTime) {}

    void BatchExecute(engine::Callback<> action) {
        if (IsWindowOpen()) {
            pendingAction = std::move(action);
            return;
        }
        pendingAction = nullptr;
        pendingActionTime = engine::Time::Now() + batchTime;
        action();
    }

    /// The owner calls this once a frame. A deferred call opens no new window.
    void OnUpdate() {
        if (!IsWindowOpen()) std::exchange(pendingAction, nullptr)();
    }

private:
    bool IsWindowOpen() const { return engine::Time::Now() < pendingActionTime; }

    float batchTime;
    engine::Callback<> pendingAction;
    double pendingActionTime = 0;
};
