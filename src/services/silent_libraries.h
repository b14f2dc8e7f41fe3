#pragma once
#include "sdk/native/install_attribution.h"
#include "sdk/native/push_messaging.h"

namespace services {

/// Push messaging on a device that receives none and reports to nobody.
class SilentPushMessaging : public QuorlentSpace::PushMessaging {
public:
    void SetUpNotifications() override {}
    std::string Token() override { return ""; }
    void ReportLevelEnd(std::int64_t) override {}
    void ReportAdRevenue(const std::string&, double, const std::string&, const std::string&) override {}
};

/// Install attribution for an installation that no advert led to. It reports to nobody.
class OrganicAttribution : public QuorlentSpace::InstallAttribution {
public:
    std::optional<QuorlentSpace::Attribution> Current() override {
        QuorlentSpace::Attribution organic;
        organic.network = organic.trackerName = "Organic";
        return organic;
    }

    void AddSessionCallbackParameter(const std::string&, const std::string&) override {}
    void Start(const QuorlentSpace::AttributionSettings&) override {}
    void TrackEvent(const std::string&, const std::map<std::string, std::string>&) override {}
    void TrackAdRevenue(const QuorlentSpace::AdRevenue&) override {}
};

}  // namespace services
