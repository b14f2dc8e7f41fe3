#pragma once
#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// Runs `reset` when the run ends; the latest comes first.
void AtEndOfRun(std::function<void()> reset);
/// For `Engine`: drops every `PerRun` value.
void EndRun();

/// A static value that is made on first use and dropped when the run ends, so that one process can start the game
/// twice.
///
///     static inline engine::PerRun<engine::Event<>> OnLevelCreated;
///     OnLevelCreated->Raise();
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    PerRun(const PerRun&) = delete;

    T& operator*() {
        if (!value) [[unlikely]]
            Make();
        return *value;
    }
    T* operator->() { return &**this; }

private:
    void Make() {
        value = std::make_unique<T>();
        AtEndOfRun([this] { value.reset(); });
    }

    std::unique_ptr<T> value;
};

}  // namespace engine
