#include "sdk/time/quorlent_offline_manager.h"

#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/quorlent_manager.h"
#include "sdk/time/quorlent_server_manager.h"

namespace QuorlentSpace::QuorlentOfflineManager {
namespace {

/// Offline time is saved in chunks of at least this many seconds; a shorter remainder is dropped.
constexpr double offlineWaitForSeconds = 10;

struct State {
    engine::RoutineHandle tracking;
    std::optional<double> chunkStart;  ///< Real time; none while the service answers.
};

engine::PerRun<State> state;

void ReportOfflineTime() {
    float& offlineTime = QuorlentManager::Settings().offlineTime;
    if (offlineTime == 0) return;
    const std::string seconds = std::to_string(engine::RoundToInt(offlineTime));
    QuorlentPlatformManager::SendEvent({.name = "offline_time", .level = 0, .stage = 0, .context = seconds});
    offlineTime = 0;
    QuorlentManager::SaveSettings();
}

void OfflineTimeTracker() {
    const double now = engine::Time::RealNow();
    std::optional<double>& chunkStart = state->chunkStart;
    if (QuorlentServerManager::GetServerTime() != QuorlentServerManager::noServerTime) {
        chunkStart.reset();
        ReportOfflineTime();
    } else if (!chunkStart) {
        chunkStart = now;
    } else if (now - *chunkStart >= offlineWaitForSeconds) {
        QuorlentManager::Settings().offlineTime += static_cast<float>(now - *chunkStart);
        QuorlentManager::SaveSettings();
        chunkStart = now;
    }
}

engine::Routine Track() {
    while (true) {
        OfflineTimeTracker();
        co_await engine::RealSeconds(1);
    }
}

}  // namespace

void StartTracking(engine::Component& host) {
    CancelOfflineTask();
    state->tracking = host.Start(Track());
}

void CancelOfflineTask() {
    state->tracking.Stop();
}

}  // namespace QuorlentSpace::QuorlentOfflineManager
