/*
 * Loads, shows and reports interstitial and rewarded adverts. A fetch loop asks the mediation for
 * an advert until one loads, then rests; the show's end, or its failure, starts the loop again.
 * The mediation's answers arrive through the listener methods, which report them and pass the
 * outcome to the game's callback. Both formats tell the shared pacing about their shows, but only
 * interstitials are held back by it.
 */
#include "sdk/adverts/full_screen_ads.h"

#include "sdk/adverts/ad_reports.h"
#include "sdk/adverts/interstitial_pacing.h"
#include "sdk/analytics/quorlent_platform_manager.h"

namespace QuorlentSpace {
namespace {

using QuorlentPlatformManager::SendEvent;

constexpr int fetchDelayStep = 5;
/// Once the delay has grown to this, it stays for the rest of the run.
constexpr int timeBetweenFetch = 35;

}  // namespace

FullScreenAds::FullScreenAds(engine::Component& host, InterstitialPacing& pacing, AdFormat format, std::string adUnit)
    : pacing(pacing), host(host), format(format), adUnit(std::move(adUnit)) {}

void FullScreenAds::StartFetching() {
    fetchLoop.Stop();
    fetchLoop = host.Start(FetchLoop());
}

engine::Routine FullScreenAds::FetchLoop() {
    while (true) {
        // The first pass waits 0 seconds, and after one, two or three loads begun the wait is 5,
        // 10 or 15. At seven it reaches 35 and is no longer recalculated.
        if (fetchDelay < timeBetweenFetch) fetchDelay = fetchCount * fetchDelayStep;
        co_await engine::Seconds(fetchDelay);
        // While a load is still unanswered, the round passes without a new one, and the count and
        // so the delay stay as they are.
        if (!fetching) Fetch();
    }
}

void FullScreenAds::Fetch() {
    fetching = true;
    ++fetchCount;
    SendEvent({.name = Kind() + "_fetch"});
    AdMediation::Get().Load(format, adUnit);
}

void FullScreenAds::OnLoaded(const AdInfo& advert) {
    fetchLoop.Stop();
    fetching = false;
    fetchCount = 0;
    AdReports::Loaded(Kind(), advert);
}

void FullScreenAds::OnLoadFailed(const AdError& error) {
    fetching = false;
    AdReports::NotLoaded(Kind(), error);
}

void FullScreenAds::OnRevenuePaid(const AdInfo& advert) {
    ReportImpression("paid", advert);
    AdReports::Revenue(advert);
}

bool FullScreenAds::MayShow(const std::string& placement) const {
    return !fetching && !DontShowAdsByPlacement(placement);
}

bool FullScreenAds::IsReady() const {
    return AdMediation::Get().IsReady(format, adUnit);
}

void FullScreenAds::BeginShow(const std::string& newPlacement) {
    // Kept because the mediation's later callbacks are reported under this placement.
    shownPlacement = newPlacement;
    SendEvent({.name = Kind() + "_start", .context = shownPlacement, .placement = shownPlacement, .batchMode = false});
    AdMediation::Get().Show(format, adUnit, shownPlacement);
}

void FullScreenAds::ReportImpression(const std::string& what, const AdInfo& advert) const {
    AdReports::Impression(Kind() + "_" + what, shownPlacement, shownPlacement, advert, false);
}

bool InterstitialAds::ShouldShow(const std::string& placement) const {
    return MayShow(placement) && pacing.AllowsInterstitial();
}

bool InterstitialAds::IsAvailable(const std::string& placement) const {
    return ShouldShow(placement) && IsReady();
}

bool InterstitialAds::TryShow(const std::string& placement, const engine::Callback<>& onClosed) {
    if (!ShouldShow(placement)) return false;
    // Reached only when placement and pacing allow a show, so "int_nofill" means that nothing but
    // the advert was lacking.
    if (!IsReady()) {
        SendEvent({.name = "int_nofill", .context = placement, .placement = placement});
        return false;
    }
    // Callback and pacing are set before the show begins, so that the listener methods find them
    // in place.
    closeCallback = onClosed;
    pacing.NoteInterstitialStarted();
    BeginShow(placement);
    return true;
}

void InterstitialAds::OnDisplayed(const AdInfo& advert) {
    pacing.NoteInterstitialSeen();
    ReportImpression("shown", advert);
}

void InterstitialAds::OnDisplayFailed(const AdError&, const AdInfo&) {
    // The member is emptied before the game's code runs. A callback that starts another show can
    // thus store its own without having it wiped afterwards.
    Answer(std::exchange(closeCallback, {}));
    StartFetching();
}

void InterstitialAds::OnHidden(const AdInfo&) {
    Answer(std::exchange(closeCallback, {}));
    // Noted after the game has been answered, so the gap to the next interstitial counts from the
    // close and not from the start.
    pacing.NoteInterstitialSeen();
    StartFetching();
}

bool RewardedAds::IsAvailable(const std::string& placement) const {
    return MayShow(placement) && IsReady();
}

bool RewardedAds::TryShow(const std::string& placement, const engine::Callback<bool>& onResult) {
    if (!IsAvailable(placement)) return false;
    // Cleared for the new show, or a reward earned in the last one would be paid out again.
    rewarded = false;
    resultCallback = onResult;
    pacing.NoteRewardedStarted();
    BeginShow(placement);
    return true;
}

void RewardedAds::OnDisplayFailed(const AdError&, const AdInfo&) {
    Answer(std::exchange(resultCallback, {}), false);
    StartFetching();
}

void RewardedAds::OnRewardReceived(const AdInfo& advert) {
    rewarded = true;
    // For this format "rew_shown" is sent when the reward arrives, not when the advert appears.
    ReportImpression("shown", advert);
}

void RewardedAds::OnHidden(const AdInfo&) {
    // Passes on what has been earned by the time the advert closes: false if it was left before
    // the reward.
    Answer(std::exchange(resultCallback, {}), rewarded);
    pacing.NoteRewardedClosed();
    StartFetching();
}

}  // namespace QuorlentSpace
