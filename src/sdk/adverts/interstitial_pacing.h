#pragma once
#include <string>

namespace QuorlentSpace {

/// Keeps interstitials from interrupting too often: none in a window after the start, and from the first advert
/// on, a gap after each interstitial and each rewarded advert. It counts game time, so a paused game does not count.
class InterstitialPacing {
public:
    /// The window after the start opens now.
    InterstitialPacing();

    bool AllowsInterstitial() const;

    void NoteInterstitialStarted();
    /// The gap counts from the last moment at which the interstitial was seen.
    void NoteInterstitialSeen();
    void NoteRewardedStarted();
    void NoteRewardedClosed();

private:
    static int TimeAfterStart();
    int BetweenInterstitials() const;
    void LeaveStartWindow();

    double gameStartTime;
    double lastInterstitialTime;
    double lastRewardedTime;
    int interstitialCounter = 0;
    bool skipStartInterstitialAds = false;
};

/// Whether the configuration switches a placement off, for adverts of any format. One it does not list is allowed.
bool DontShowAdsByPlacement(const std::string& placement);

}  // namespace QuorlentSpace
