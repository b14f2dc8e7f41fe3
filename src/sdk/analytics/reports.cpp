/*
 * Sends the events for levels, stages, currency and frame rate. Starting a level or stage also
 * saves its number, which `SendEvent` then uses for events that give none. A flag shared by the
 * level functions and the ping routine tells whether a level is running, and a change in it cuts
 * the current series of samples short.
 */
#include "sdk/analytics/reports.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/native/call_native.h"
#include "sdk/native/install_attribution.h"
#include "sdk/native/push_messaging.h"
#include "sdk/quorlent_manager.h"

namespace QuorlentSpace::Reports {
namespace {

using QuorlentPlatformManager::SendEvent;

constexpr int passesPerPing = 20;

// Set by `LevelStart`, cleared by `LevelComplete` and `LevelFail`, and watched by `PingRoutine`.
engine::PerRun<bool> levelStarted;

// Outside a level, 0 is sent explicitly; otherwise the event would take the level that was played
// last from the settings.
void SendPing(const std::vector<int>& samples, bool inLevel) {
    AnalyticsEvent ping{.name = "ping", .fps = fmt::format("[{}]", fmt::join(samples, ","))};
    if (!inLevel) ping.level = ping.stage = 0;
    SendEvent(ping);
}

void ReportLevelEnd(int level) {
    // Levels count from 1 here, so a configured level of 0 never matches.
    if (level <= 0) return;
    const QuorlentGameSettings& settings = QuorlentRemoteConfig::Document().game_settings;
    if (level == settings.adjust_level_end && !settings.adjust_level_end_token.empty()) {
        const std::map<std::string, std::string> parameters{{"level", std::to_string(level)}};
        CallNative<InstallAttribution>("TrackEvent", &InstallAttribution::TrackEvent, settings.adjust_level_end_token,
                                       parameters);
    }
    if (level == settings.firebase_level_end) {
        CallNative<PushMessaging>("ReportLevelEnd", &PushMessaging::ReportLevelEnd, level);
    }
}

}  // namespace

// The event says stage 0, but the stored stage is left alone until `StageStart` changes it.
void LevelStart(int level, const std::string& context) {
    SendEvent({.name = "level_start", .level = level, .stage = 0, .context = context});
    QuorlentManager::Settings().level = level;
    QuorlentManager::SaveSettings();
    *levelStarted = true;
}

void LevelComplete(int level, const std::string& context) {
    SendEvent({.name = "level_complete", .level = level, .stage = 0, .context = context});
    *levelStarted = false;
    ReportLevelEnd(level);
}

void LevelFail(int level, const std::string& context) {
    SendEvent({.name = "level_fail", .level = level, .stage = 0, .context = context});
    *levelStarted = false;
}

void StageStart(int level, int stage, const std::string& context) {
    SendEvent({.name = "stage_start", .level = level, .stage = stage, .context = context});
    QuorlentManager::Settings().stage = stage;
    QuorlentManager::SaveSettings();
}

// Gives no level or stage, so the event takes the stored ones.
void Currency(const std::string& eventName, int amount, int total, const std::string& place) {
    const engine::Json context = engine::Json::Object{{"amount", amount}, {"total", total}, {"place", place}};
    SendEvent({.name = eventName, .context = context.Dump()});
}

engine::Routine PingRoutine() {
    std::vector<int> samples;
    int passes = 0;
    while (true) {
        const bool wasInLevel = *levelStarted;
        const double since = engine::Time::RealNow();
        const long firstFrame = engine::Time::FrameCount();
        co_await engine::RealSeconds(1);

        const bool changed = *levelStarted != wasInLevel;
        // The send comes before this pass's sample is added. The first ping of a series therefore
        // holds 19 samples, and the 20th opens the next one, which then holds 20.
        if (++passes == passesPerPing || changed) {
            SendPing(std::exchange(samples, {}), wasInLevel);
            passes = 0;
        }
        // A second in which the level state changed belongs to neither side, so its sample is
        // dropped.
        if (!changed) {
            const auto frames = static_cast<double>(engine::Time::FrameCount() - firstFrame);
            // Divides by the time really passed, since the wait ends on a frame and overshoots: 61
            // frames in 1.02 s give 59, not 61.
            samples.push_back(engine::FloorToInt(frames / (engine::Time::RealNow() - since)));
        }
    }
}

}  // namespace QuorlentSpace::Reports
