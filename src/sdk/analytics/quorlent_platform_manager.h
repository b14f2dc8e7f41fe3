#pragma once
#include <optional>
#include <string>

namespace QuorlentSpace {

/// What the sender of an event decides. The device and attribution fields are added on the way out.
struct AnalyticsEvent {
    std::string name;
    std::optional<int> level = {};  ///< By default, the one that was started last.
    std::optional<int> stage = {};  ///< Likewise.
    std::string context = {};
    std::string fps = {};
    std::string placement = {};
    std::string adNetwork = {};
    std::string networkPlacementId = {};
    double revenue = 0;     ///< -1, which means unknown, travels as 0.
    bool batchMode = true;  ///< Whether the companion may hold it back to upload several at once.
};

namespace QuorlentPlatformManager {

/// The one way out for analytics events. Until start-up has finished they are dropped, not queued.
void SendEvent(const AnalyticsEvent& event);

}  // namespace QuorlentPlatformManager
}  // namespace QuorlentSpace
