#pragma once
#include <string>

#include "engine/scene/component.h"

/// The surface of the advert and analytics service that came before `Quorlent`. It is inert: it shows nothing and
/// sends nothing. Only the settings screen still asks it about consent.
class Remotes {
public:
    struct RuntimeData {
        static void Describe(engine::Type<RuntimeData>& type);

        int timestamp = 0;
        std::string country;
    };

    struct State {
        bool SendEvents = true;
        bool DEBUG_EVENTS = false;             ///< With `SendEvents`, makes the tracking calls write to the log.
        double InterstitialAvailableTime = 0;  ///< Real time.
        engine::Event<> OnRewardedCalled;
        engine::Event<> OnRewardedClosed;
        engine::Event<> OnInterstitialCalled;
        engine::Event<> OnInterstitialClosed;
    };

    static inline engine::PerRun<State> state;

    static bool Initialized() { return true; }
    /// Forgets every listener.
    static void InitializeEvents();

    static bool RequireGDPR() { return false; }
    /// This service holds no consent, so there is none to withdraw.
    static void WithdrawConsent() {}

    static int GetServerTime() { return -1; }
    static void GetRuntimeData(const engine::Callback<const RuntimeData&>& onSuccess,
                               const engine::Callback<>& onFailure = {});

    static void SetInterstitialCooldown(float cooldown);
    static bool InterstitialAvailable(const std::string& /*placement*/) { return false; }
    /// Closes at once and returns false.
    static bool ShowInterstitial(const std::string& placement, const engine::Callback<>& onClose = {});

    static void TrackRewardedOffer(const std::string& /*placement*/) {}
    static bool RewardedAvailable(const std::string& /*placement*/) { return false; }
    /// Succeeds at once.
    static void ShowRewarded(const std::string& placement, const engine::Callback<>& onSuccess,
                             const engine::Callback<>& onFailed = {});

    static void TrackRateUs();
    static void TrackLevelStarted(int level);
    static void TrackLevelFailed(int level, int score);
    static void TrackLevelCompleted(int level, int score);
    static void TrackStageStarted(int stage);
    static void TrackStageFailed(int stage, int score);
    static void TrackStageCompleted(int stage, int score);
    static void TrackChunkStarted(const std::string& chunkName, int chunkIndex);
    static void TrackChunkFailed(const std::string& chunkName, int chunkIndex);
    static void TrackChunkCompleted(const std::string& chunkName, int chunkIndex);
};
