#pragma once
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/adverts/interstitial_pacing.h"

namespace QuorlentSpace {

class BannerAds;
class InterstitialAds;
class RewardedAds;

/// Starts ad mediation once consent is settled, and leads each request to the adverts of its format. Until then, and
/// in a run without adverts, nothing is available. `Quorlent` documents the operations.
class QuorlentAds : public engine::Component {
public:
    static void Describe(engine::Type<QuorlentAds>& type);

    static void Init();
    /// Consent is settled and mediation has started.
    static bool GdprDone() { return adsInstance && adsInstance->gdprDone; }

    static bool InterstitialAvailable(const std::string& placement);
    static bool ShowInterstitial(const std::string& placement, const engine::Callback<>& onClosed);
    static bool RewardedAvailable(const std::string& placement);
    static void ShowRewarded(const std::string& placement, const engine::Callback<bool>& onResult);

    /// A request that comes too early is remembered.
    static void ShowBanner();
    static void HideBanner();

private:
    engine::Routine StartUp();
    engine::Routine StartMediation();
    void SetUpFormats();

    /// Each is null while its format cannot be shown.
    static InterstitialAds* Interstitials();
    static RewardedAds* Rewarded();
    static BannerAds* Banner();

    static inline engine::Ref<QuorlentAds> adsInstance;

    bool sdkInitialized = false;
    bool gdprDone = false;
    InterstitialPacing pacing;
    std::shared_ptr<InterstitialAds> interstitials;
    std::shared_ptr<RewardedAds> rewarded;
    std::shared_ptr<BannerAds> banner;
};

}  // namespace QuorlentSpace
