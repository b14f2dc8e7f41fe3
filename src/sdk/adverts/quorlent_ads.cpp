/*
 * Starts the advert system and is the game's way into it. `Init` creates the host object, whose
 * start-up routine waits for configuration, consent and mediation in turn and then creates the
 * formats that are switched on. The static calls may come before that: a missing format counts as
 * not available, and a show that cannot start is answered at once. The wish for a banner is
 * remembered until the banner exists.
 */
#include "sdk/adverts/quorlent_ads.h"

#include "engine/data/type.h"
#include "sdk/adverts/ad_reports.h"
#include "sdk/adverts/banner_ads.h"
#include "sdk/adverts/full_screen_ads.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/consent/gdpr_manager.h"
#include "sdk/host.h"
#include "sdk/publisher_service.h"
#include "sdk/quorlent_manager.h"

namespace QuorlentSpace {
namespace {

// Kept apart from the instance, so that a banner can be asked for before there is one.
engine::PerRun<bool> shouldShowBanner;

bool IsAdvertFree() {
    return QuorlentManager::Settings().noads;
}

/// Asks for consent when it is needed and missing.
bool IsConsentSettled() {
    if (!QuorlentRemoteConfig::IsNotUserConsentSet()) return true;
    GdprManager::Init();
    return GdprManager::GdprConsent();
}

}  // namespace

void QuorlentAds::Describe(engine::Type<QuorlentAds>& type) {
    type.State("sdkInitialized", &QuorlentAds::sdkInitialized).State("gdprDone", &QuorlentAds::gdprDone).AddedByCode();
}

void QuorlentAds::Init() {
    adsInstance = CreateHost<QuorlentAds>("[Ads]");
    adsInstance->Start(adsInstance->StartUp());
}

engine::Routine QuorlentAds::StartUp() {
    co_await engine::Until{&QuorlentRemoteConfig::Initialized};
    // Consent must be settled before mediation starts, since it is passed on in the initialization
    // callback.
    co_await engine::Until{&IsConsentSettled};
    co_await StartMediation();
    gdprDone = true;

    // `SetUpFormats` reads the manager's `noads` setting, so the manager has to be ready first.
    co_await engine::Until{&QuorlentManager::Initialized};
    AdReports::Networks(AdMediation::Get().Networks());
    SetUpFormats();
}

engine::Routine QuorlentAds::StartMediation() {
    AdMediation::Get().Initialize(PublisherService::Get().adKey, {this, [this] {
                                                                      // Consent is handed over before the flag is set. The
                                                                      // wait below depends on that flag, so start-up
                                                                      // cannot go on to load adverts ahead of it.
                                                                      if (GdprManager::GdprConsent())
                                                                          AdMediation::Get().SetHasUserConsent();
                                                                      sdkInitialized = true;
                                                                  }});
    co_await engine::Until{[this] { return sdkInitialized && AdMediation::Get().IsInitialized(); }};
}

void QuorlentAds::SetUpFormats() {
    const QuorlentGameInternals& switches = QuorlentRemoteConfig::Document().internals;
    const QuorlentAdsInternals& units = QuorlentRemoteConfig::Document().ad_internals;
    AdMediation& mediation = AdMediation::Get();

    // An interstitial that is switched off is never loaded, but asking for one is still reported as unfilled.
    interstitials = std::make_shared<InterstitialAds>(*this, pacing, units.interstitial_id);
    if (switches.interstitial_enabled && !IsAdvertFree()) {
        // The listener is registered before fetching starts, so that the first load's answer has
        // somewhere to go. The rewarded format keeps the same order.
        mediation.SetListener(AdFormat::Interstitial, interstitials);
        interstitials->StartFetching();
    }
    // Unlike the other two formats, rewarded adverts do not depend on `noads`.
    if (switches.rewarded_enabled) {
        rewarded = std::make_shared<RewardedAds>(*this, pacing, units.rewarded_id);
        mediation.SetListener(AdFormat::Rewarded, rewarded);
        rewarded->StartFetching();
    }
    if (switches.banner_enabled && !IsAdvertFree()) {
        banner = std::make_shared<BannerAds>(*this, units.banner_id);
        mediation.SetListener(AdFormat::Banner, banner);
        // Catches up on a `ShowBanner` that came before the banner was created.
        if (*shouldShowBanner) banner->Show();
    }
}

InterstitialAds* QuorlentAds::Interstitials() {
    // `noads` is checked at each call, so setting it during a run stops interstitials from then
    // on, even with one loaded.
    return adsInstance && !IsAdvertFree() ? adsInstance->interstitials.get() : nullptr;
}

RewardedAds* QuorlentAds::Rewarded() {
    return adsInstance ? adsInstance->rewarded.get() : nullptr;
}

BannerAds* QuorlentAds::Banner() {
    return adsInstance ? adsInstance->banner.get() : nullptr;
}

bool QuorlentAds::InterstitialAvailable(const std::string& placement) {
    return Interstitials() && Interstitials()->IsAvailable(placement);
}

bool QuorlentAds::ShowInterstitial(const std::string& placement, const engine::Callback<>& onClosed) {
    const bool started = Interstitials() && Interstitials()->TryShow(placement, onClosed);
    // `TryShow` keeps the callback only when it returns true, so answering here cannot lead to a
    // second answer. The caller can go on from `onClosed` in either case.
    if (!started) Answer(onClosed);
    return started;
}

bool QuorlentAds::RewardedAvailable(const std::string& placement) {
    return Rewarded() && Rewarded()->IsAvailable(placement);
}

void QuorlentAds::ShowRewarded(const std::string& placement, const engine::Callback<bool>& onResult) {
    const bool started = Rewarded() && Rewarded()->TryShow(placement, onResult);
    // A show that did not start gives the same answer as one without a reward, so the caller needs
    // only one path for both.
    if (!started) Answer(onResult, false);
}

void QuorlentAds::ShowBanner() {
    if (IsAdvertFree()) return;
    *shouldShowBanner = true;
    if (Banner()) Banner()->Show();
}

void QuorlentAds::HideBanner() {
    *shouldShowBanner = false;
    // Does not look at `noads`, so a banner already on screen can still be taken down after
    // adverts have been switched off.
    if (Banner()) Banner()->Hide();
}

}  // namespace QuorlentSpace
