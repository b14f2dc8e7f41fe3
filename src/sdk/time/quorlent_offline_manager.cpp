#include "sdk/time/quorlent_offline_manager.h"

#include <memory>
#include <optional>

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

/// `now` is when the pass asked the service.
void OfflineTimeTracker(double now, int serverTime) {
    std::optional<double>& chunkStart = state->chunkStart;
    if (serverTime != QuorlentServerManager::noServerTime) {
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
        const double now = engine::Time::RealNow();
        const auto answer = std::make_shared<std::optional<int>>();
        QuorlentServerManager::GetServerTime(
            {engine::Owner::Run(), [answer](int serverTime) { *answer = serverTime; }});
        // One pass at a time: a silent service takes longer to time out than a pass lasts.
        while (!*answer) co_await engine::NextFrame{};
        OfflineTimeTracker(now, **answer);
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
