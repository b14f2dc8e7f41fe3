#pragma once
#include <string>

#include "engine/scene/component.h"
#include "sdk/native/ad_mediation.h"

namespace QuorlentSpace {

/// The banner at the bottom of the screen.
class BannerAds : public AdListener {
public:
    BannerAds(engine::Component& host, std::string adUnit) : host(host), adUnit(std::move(adUnit)) {}

    /// It appears after a few seconds, so that it does not cover the loading screen.
    void Show();
    /// Also cancels a show that is still waiting.
    void Hide();

private:
    void OnLoadFailed(const AdError& error) override;
    void OnRevenuePaid(const AdInfo& advert) override;

    engine::Routine ShowAfterDelay();

    engine::Component& host;
    std::string adUnit;
    engine::RoutineHandle waiting;
    bool bannerShowing = false;
};

}  // namespace QuorlentSpace
