#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/platform/seam.h"

namespace QuorlentSpace {

/// Which advert led to this installation.
struct Attribution {
    std::string adid;  ///< The attribution library's own id for the device.
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::optional<double> costAmount;
    std::string costCurrency;
    std::string fbInstallReferrer;  ///< JSON from the social network, or empty.
};

struct AttributionSettings {
    std::string appToken;
    std::string externalDeviceId;
    bool production = true;
    bool needsCost = true;
    bool sendInBackground = true;
};

struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
    std::string network;
    std::string placement;
};

/// The install-attribution library. Any call may throw.
class InstallAttribution : public engine::Seam<InstallAttribution> {
public:
    virtual ~InstallAttribution() = default;

    virtual void AddSessionCallbackParameter(const std::string& name, const std::string& value) = 0;
    virtual void Start(const AttributionSettings& settings) = 0;

    /// None until the library has found out.
    virtual std::optional<Attribution> Current() = 0;

    virtual void TrackEvent(const std::string& token, const std::map<std::string, std::string>& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace QuorlentSpace
