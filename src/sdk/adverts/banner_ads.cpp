/*
 * Shows one banner after a delay, hides it again, and reports its failures and earnings. `waiting`
 * holds the pending show and `bannerShowing` tells whether the banner has been asked for, so
 * repeated calls to show it do nothing.
 */
#include "sdk/adverts/banner_ads.h"

#include "sdk/adverts/ad_reports.h"
#include "sdk/analytics/quorlent_platform_manager.h"

namespace QuorlentSpace {
namespace {

constexpr double showDelay = 5;

}  // namespace

void BannerAds::Show() {
    if (!waiting && !bannerShowing) waiting = host.Start(ShowAfterDelay());
}

engine::Routine BannerAds::ShowAfterDelay() {
    co_await engine::Seconds(showDelay);
    QuorlentPlatformManager::SendEvent({.name = "banner_init"});
    bannerShowing = true;
    AdMediation::Get().ShowBanner(adUnit, engine::White);
}

void BannerAds::Hide() {
    // Stopped before the flag is looked at: a banner still waiting has not set it, so its show is
    // cancelled without a "banner_hide" event.
    waiting.Stop();
    if (!std::exchange(bannerShowing, false)) return;
    QuorlentPlatformManager::SendEvent({.name = "banner_hide"});
    AdMediation::Get().HideBanner(adUnit);
}

void BannerAds::OnLoadFailed(const AdError& error) {
    AdReports::NotLoaded("banner", error);
}

void BannerAds::OnRevenuePaid(const AdInfo& advert) {
    // Both events come from the one revenue callback, so a banner counts as shown when it is paid
    // for.
    AdReports::Impression("banner_shown", "banner", "", advert, true);
    AdReports::Impression("banner_paid", "banner", "", advert, true);
    AdReports::Revenue(advert);
}

}  // namespace QuorlentSpace
