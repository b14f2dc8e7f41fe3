/*
 * Decides when an interstitial may interrupt the game. Until the start window is left, only the
 * time since the start counts; after that, the gaps since the last interstitial and the last
 * rewarded advert must both have passed. The advert classes report their shows here, which moves
 * those times. Lengths are read from the remote configuration when they are needed.
 */
#include "sdk/adverts/interstitial_pacing.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/scene/time.h"
#include "sdk/config/quorlent_remote_config.h"

namespace QuorlentSpace {
namespace {

using engine::Time::Now;

/// 0 until this installation has left its first start window.
constexpr const char* firstInstallationKey = "firstInstallation";

const QuorlentAdsConfig& Config() {
    return QuorlentRemoteConfig::Document().ad_config;
}

}  // namespace

InterstitialPacing::InterstitialPacing() : gameStartTime(Now()), lastInterstitialTime(Now()), lastRewardedTime(Now()) {}

bool InterstitialPacing::AllowsInterstitial() const {
    if (!skipStartInterstitialAds) return Now() - gameStartTime >= TimeAfterStart();
    return Now() - lastInterstitialTime >= BetweenInterstitials() &&
           Now() - lastRewardedTime >= Config().after_rewarded;
}

void InterstitialPacing::NoteInterstitialStarted() {
    LeaveStartWindow();
    ++interstitialCounter;
    NoteInterstitialSeen();
}

void InterstitialPacing::NoteInterstitialSeen() {
    lastInterstitialTime = Now();
}

void InterstitialPacing::NoteRewardedStarted() {
    lastRewardedTime = Now();
}

void InterstitialPacing::NoteRewardedClosed() {
    // The gap after this advert takes over from the start window when it ends later.
    if (Now() + Config().after_rewarded > TimeAfterStart()) LeaveStartWindow();
    lastRewardedTime = Now();
}

int InterstitialPacing::TimeAfterStart() {
    const bool isFirstInstallation = engine::Preferences::Get().GetInt(firstInstallationKey) == 0;
    // The longer-lived `after_start` also serves a first installation whose own value is 0 or
    // less.
    return isFirstInstallation && Config().after_first_start > 0 ? Config().after_first_start : Config().after_start;
}

int InterstitialPacing::BetweenInterstitials() const {
    const std::vector<int>& gaps = Config().between_interstitial_array;
    // The counter is one ahead of the index. With gaps of 60 and 90 and a default of 120, the
    // first interstitial is followed by 60, the second by 90 and later ones by 120. At 0, when a
    // rewarded advert ended the window, the default applies.
    const bool isListed = interstitialCounter > 0 && interstitialCounter <= std::ssize(gaps);
    return isListed ? gaps[static_cast<size_t>(interstitialCounter - 1)] : Config().between_interstitial;
}

void InterstitialPacing::LeaveStartWindow() {
    // The flag lasts for this run and the preference beyond it: the next run opens a window again,
    // but of the ordinary length.
    skipStartInterstitialAds = true;
    engine::Preferences::Get().SetInt(firstInstallationKey, 1);
}

bool DontShowAdsByPlacement(const std::string& placement) {
    const auto& rows = QuorlentRemoteConfig::Document().ads_placements;
    const auto row = std::ranges::find(rows, placement, &QuorlentAdsPlacments::placement);
    // The first row with the name decides, and any status but exactly "on" switches the placement
    // off.
    return row != rows.end() && row->status != "on";
}

}  // namespace QuorlentSpace
