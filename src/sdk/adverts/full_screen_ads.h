#pragma once
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/guard.h"
#include "sdk/native/ad_mediation.h"

namespace QuorlentSpace {

class InterstitialPacing;

/// Keeps one advert of a full-screen format loaded, and tries again, ever more slowly, while loads fail.
class FullScreenAds : public AdListener {
public:
    FullScreenAds(engine::Component& host, InterstitialPacing& pacing, AdFormat format, std::string adUnit);

    /// Replaces the fetch loop, if one runs.
    void StartFetching();

protected:
    /// No load is under way and the placement is switched on.
    bool MayShow(const std::string& placement) const;
    bool IsReady() const;
    void BeginShow(const std::string& newPlacement);
    void ReportImpression(const std::string& what, const AdInfo& advert) const;

    InterstitialPacing& pacing;

private:
    void OnLoaded(const AdInfo& advert) override;
    void OnLoadFailed(const AdError& error) override;
    void OnRevenuePaid(const AdInfo& advert) override;

    engine::Routine FetchLoop();
    void Fetch();
    std::string Kind() const { return format == AdFormat::Rewarded ? "rew" : "int"; }

    engine::Component& host;
    AdFormat format;
    std::string adUnit;
    std::string shownPlacement;

    engine::RoutineHandle fetchLoop;  ///< Runs from the end of one show until the next advert is loaded.
    bool fetching = false;
    int fetchCount = 0;  ///< Loads begun since the last that succeeded.
    int fetchDelay = 0;  ///< Seconds.
};

class InterstitialAds : public FullScreenAds {
public:
    InterstitialAds(engine::Component& host, InterstitialPacing& pacing, std::string adUnit)
        : FullScreenAds(host, pacing, AdFormat::Interstitial, std::move(adUnit)) {}

    bool IsAvailable(const std::string& placement) const;
    /// Keeps `onClosed` only when it returns true.
    bool TryShow(const std::string& placement, const engine::Callback<>& onClosed);

private:
    void OnDisplayed(const AdInfo& advert) override;
    void OnDisplayFailed(const AdError& error, const AdInfo& advert) override;
    void OnHidden(const AdInfo& advert) override;

    bool ShouldShow(const std::string& placement) const;

    engine::Callback<> closeCallback;
};

class RewardedAds : public FullScreenAds {
public:
    RewardedAds(engine::Component& host, InterstitialPacing& pacing, std::string adUnit)
        : FullScreenAds(host, pacing, AdFormat::Rewarded, std::move(adUnit)) {}

    bool IsAvailable(const std::string& placement) const;
    /// Keeps `onResult` only when it returns true.
    bool TryShow(const std::string& placement, const engine::Callback<bool>& onResult);

private:
    void OnDisplayFailed(const AdError& error, const AdInfo& advert) override;
    void OnRewardReceived(const AdInfo& advert) override;
    void OnHidden(const AdInfo& advert) override;

    engine::Callback<bool> resultCallback;
    bool rewarded = false;  ///< The advert on show has earned its reward.
};

/// Hands the outcome of a show to the game. An exception in the game's callback must not stop the next load.
template <class... Args>
void Answer(const engine::Callback<Args...>& callback, Args... args) {
    engine::Guard("advert callback", callback.GetOwner(), [&] { callback(args...); });
}

}  // namespace QuorlentSpace
