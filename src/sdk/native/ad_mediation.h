#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/platform/seam.h"
#include "engine/scene/callback.h"

namespace QuorlentSpace {

enum class AdFormat { Interstitial, Rewarded, Banner };

struct MediatedNetwork {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

/// What one network answered when it was asked for an advert.
struct NetworkResponse {
    std::string networkName;
    std::string loadState;
    int latencyMs = 0;
    std::string errorCode;  ///< Empty, like the message, when there was no error.
    std::string errorMessage;
};

/// The networks that one load went through, in order.
struct Waterfall {
    std::string name;
    int latencyMs = 0;
    std::vector<NetworkResponse> responses;
};

struct AdInfo {
    std::string format;
    std::string adUnit;
    std::string networkName;
    std::string networkPlacement;
    std::string creativeId;
    std::string placement;
    double revenue = -1;  ///< US dollars; -1 when unknown.
    Waterfall waterfall;
};

struct AdError {
    std::string text;
    Waterfall waterfall;
};

/// Hears what becomes of the adverts of one format, on the main thread. A reward comes before the close.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void OnLoaded(const AdInfo&) {}
    virtual void OnLoadFailed(const AdError&) {}
    virtual void OnDisplayed(const AdInfo&) {}
    virtual void OnDisplayFailed(const AdError&, const AdInfo&) {}
    virtual void OnRewardReceived(const AdInfo&) {}
    virtual void OnHidden(const AdInfo&) {}
    virtual void OnRevenuePaid(const AdInfo&) {}
};

/// The library that finds adverts among several networks and shows them.
class AdMediation : public engine::Seam<AdMediation> {
public:
    virtual ~AdMediation() = default;

    virtual void Initialize(const std::string& sdkKey, engine::Callback<> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent() = 0;
    virtual std::vector<MediatedNetwork> Networks() const = 0;

    /// A format has one listener: a later one replaces it.
    virtual void SetListener(AdFormat format, std::weak_ptr<AdListener> listener) = 0;

    /// For the two full-screen formats. A loaded advert can be shown once.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    /// Creates the banner at the bottom centre of the screen. It loads and refreshes by itself.
    virtual void ShowBanner(const std::string& adUnit, engine::Color background) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
};

}  // namespace QuorlentSpace
