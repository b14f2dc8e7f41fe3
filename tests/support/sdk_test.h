#pragma once
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/json.h"
#include "engine/engine.h"
#include "sdk/quorlent.h"
#include "services/outside_world.h"
#include "support/log_watcher.h"
#include "support/temp_folder.h"

/// The publisher SDK on its local stand-ins, with no game. A test may plug in stand-ins of its own after `Launch`.
class SdkTest : public testing::Test {
protected:
    static constexpr double FrameLength = 1.0 / 50;
    static constexpr std::int64_t StartTime = 1'800'000'000;

    struct SentEvent {
        std::string name;
        engine::Json payload;
        std::string fps;

        const std::string& Context() const { return payload["context"].AsString(); }
        friend void PrintTo(const SentEvent& event, std::ostream* out) {
            *out << event.name << " " << event.Context() << event.fps;
        }
    };

    SdkTest() { Launch(); }

    /// Ends the run and begins another on the same data folder. The SDK is not started yet.
    void Launch(const services::ServiceSettings& service = {});
    /// Makes `document` the cached configuration.
    void Configure(const std::string& document);
    /// Starts the SDK and runs until it is ready and its first adverts have loaded.
    void StartSdk();
    void Wait(double seconds);

    /// What the companion has written so far, in every run; with a name, only those events.
    std::vector<SentEvent> Events(std::string_view name = {}) const;
    std::vector<std::string> EventNames() const;
    void ForgetEvents();
    std::filesystem::path CacheFile() const;

    TempFolder folder;
    LogWatcher log;
    std::optional<services::OutsideWorld> outside;
    std::optional<engine::Engine> runtime;
};
