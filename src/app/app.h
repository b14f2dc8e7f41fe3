#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/engine.h"
#include "services/outside_world.h"

/// One run of the game, whether a window or the driver turns its frames.
class App {
public:
    struct Settings {
        std::filesystem::path dataFolder;
        std::filesystem::path contentFolder;
        int width = 540;
        int height = 960;
        std::uint64_t seed = 0;
    };

    /// Every type that content can name.
    static void RegisterTypes();

    /// Throws, in words for the player, when the data folder or the service settings cannot be used.
    explicit App(const Settings& settings, const std::optional<services::Simulation>& simulation = {});

    /// Runs the start-up hook, and asks for the boot scene.
    void Start();
    void Frame(double realSeconds, const std::function<void()>& draw = {});
    /// The app leaves the screen, or returns to it.
    void SetPaused(bool paused);
    void SetFocused(bool focused) { runtime.SetFocused(focused); }
    bool IsPaused() const { return runtime.IsPaused(); }
    /// Raises pause, and then lets the game save.
    void Quit();

    services::OutsideWorld& Outside() { return outside; }

private:
    services::OutsideWorld outside;  ///< First, since the game still saves while the engine shuts down.
    engine::Engine runtime;
};
