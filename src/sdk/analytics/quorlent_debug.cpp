/*
 * Turns logged exceptions into analytics events, at a limited rate.
 */
#include "sdk/analytics/quorlent_debug.h"

#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "sdk/analytics/event_records.h"
#include "sdk/analytics/quorlent_platform_manager.h"

namespace QuorlentSpace::QuorlentDebug {
namespace {

constexpr double reportInterval = 5;

engine::PerRun<double> lastEventTimestamp;

}  // namespace

void LogCallback(const engine::Log::Entry& entry) {
    if (entry.level != engine::Log::Level::Exception) return;
    // The time is stored before anything is sent, so an exception logged while reporting falls
    // within the interval and cannot set off another report.
    if (engine::Time::RealNow() - *lastEventTimestamp <= reportInterval) return;
    *lastEventTimestamp = engine::Time::RealNow();

    try {
        const QuorlentTarvoException report{
            .scene = engine::Scenes::Active().Name(), .exception = entry.message, .stackTrace = entry.place};
        QuorlentPlatformManager::SendEvent({.name = "tarvo_exception", .context = engine::ToJson(report).Dump()});
    } catch (const std::exception& error) {
        // Logged as Info, which the level check above ignores, so a failed report does not call
        // for a new one.
        engine::Log::Info("{}", error.what());
    }
}

}  // namespace QuorlentSpace::QuorlentDebug
