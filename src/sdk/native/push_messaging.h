#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/seam.h"

namespace QuorlentSpace {

/// The wrapper around the push-messaging library, which also takes a few reports of its own. Any call may throw.
class PushMessaging : public engine::Seam<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    virtual void SetUpNotifications() = 0;
    virtual std::string Token() = 0;
    virtual void ReportLevelEnd(std::int64_t level) = 0;
    virtual void ReportAdRevenue(const std::string& format, double revenue, const std::string& network,
                                 const std::string& adUnit) = 0;
};

}  // namespace QuorlentSpace
