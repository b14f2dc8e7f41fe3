/*
 * Writes a save file into a folder named after the process, starts a driver on that folder and
 * waits for it to be ready. Benchmarks then reach the driver through the pointer operators.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/core.h>
#include <unistd.h>

#include "drive/driver.h"
#include "engine/platform/install.h"

/// The real game, started in one garage on a data folder that goes with it.
class BenchGame {
public:
    explicit BenchGame(int levelIndex = 0, std::function<void()> prepare = {}) {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "gamedata.json")
            << fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", levelIndex);
        driver.emplace(Driver::Settings{.app = {.dataFolder = folder, .contentFolder = engine::DefaultContentFolder()},
                                        .prepare = std::move(prepare)});
        driver->Ready();
    }
    BenchGame(const BenchGame&) = delete;
    ~BenchGame() {
        // The driver goes first, so that the folder is not removed under a game that still runs.
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    Driver& operator*() { return *driver; }
    Driver* operator->() { return &*driver; }

private:
    std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("garage-bench-{}", getpid());
    std::optional<Driver> driver;
};
