#pragma once
#include <filesystem>
#include <functional>

namespace engine {

/// One run of the engine. Only one exists at a time; when it ends, every scene and every `PerRun` value goes with it.
class Engine {
public:
    explicit Engine(std::filesystem::path contentFolder);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One whole frame, `realSeconds` after the last. `draw` runs between the late hooks and the end-of-frame waits.
    void Frame(double realSeconds, const std::function<void()>& draw = {});

    /// Tell every enabled component, when the state changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return paused; }

private:
    void StepPhysics();

    bool paused = false;
    bool focused = true;
};

}  // namespace engine
