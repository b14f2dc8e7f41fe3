#pragma once
#include <string>

#include "engine/scene/callback.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent_config.h"

namespace QuorlentSpace {

/// The publisher SDK, as the game sees it. Nothing here throws, and everything may be called before start-up has
/// finished: events are then dropped, no advert is available and the configuration holds its defaults.
class Quorlent {
public:
    /// Begins the start-up. A second call does nothing.
    static void Init();
    static bool Initialized();

    /// The build's version, unless the downloaded configuration names another.
    static const std::string& AppVersion();
    /// The reference holds for the run, but a newer configuration does not show through it.
    static const RemoteGameConfig& RemoteConfig();
    /// The SDK's own debug switch; the game's is `RemoteConfig().debug_enabled`.
    static bool Debug();

    // Analytics

    /// With the level and stage that were started last.
    static void SendEvent(const std::string& eventName, const std::string& context);
    static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
    static void LevelStart(int level, const std::string& context);
    static void LevelComplete(int level, const std::string& context);
    static void LevelFail(int level, const std::string& context);
    static void StageStart(int level, int stage, const std::string& context);
    static void StageComplete(int level, int stage, const std::string& context);
    static void StageFail(int level, int stage, const std::string& context);
    static void SoftIncome(int amount, int total, const std::string& place);
    static void SoftOutcome(int amount, int total, const std::string& place);
    static void HardIncome(int amount, int total, const std::string& place);
    static void HardOutcome(int amount, int total, const std::string& place);

    // Adverts. A callback runs once, unless its owner dies first; when no advert starts, it runs inside the call.

    /// Grants the advert-free mode for good: no interstitials and no banner. Rewarded adverts stay.
    static void NoAds();
    static bool HasNoAds();

    static void ShowBanner();
    static void HideBanner();

    static bool InterstitialAvailable(const std::string& placement);
    /// Returns whether one started.
    static bool ShowInterstitial(const std::string& placement, const engine::Callback<>& onClosed = {});

    static bool RewardedAvailable(const std::string& placement);
    /// Reports that a button for this placement is on show.
    static void RewardedButtonActive(const std::string& placement);
    /// `onResult` gets true only when the reward was earned before the advert closed.
    static void ShowRewarded(const std::string& placement, const engine::Callback<bool>& onResult);

    // The rest

    /// Asks the publisher's service for the time, off the frame. `onDone` gets Unix seconds, or -1, at most 3 s later.
    static void GetServerTime(const engine::Callback<int>& onDone);
    static void ShowRatePopup();
    static void ShowGDPRPopup();
};

}  // namespace QuorlentSpace

using QuorlentSpace::Quorlent;
