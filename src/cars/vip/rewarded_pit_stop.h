#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "state/level/zone_type.h"

class Car;
class CarPitStop;
class Pitstop;
class VipClientUI;

struct RewardedPitStopSettings {
    static void Describe(engine::Type<RewardedPitStopSettings>& type);

    std::vector<engine::Ref<Car>> rewardedAdCars;  ///< Used in turn.
    int adCarInterval = 5;                         ///< A VIP may follow every so many cars. With 0, never.
    int rewardAmount = 10;                         ///< Before the player's income boost.
    engine::Ref<Car> forceDebugCar;
};

/// A bay's VIP clients: well-paying cars that the player must accept with a rewarded advert before they lose patience.
/// A level has one VIP at a time, so the countdown is shared.
class RewardedPitStop : public engine::Component {
public:
    static constexpr float ArrivedAcceptWaitTime = 60;  ///< Seconds of game time.

    static void Describe(engine::Type<RewardedPitStop>& type);

    // These last for the run.
    static inline engine::PerRun<engine::Event<>> OnVIPClientTimerStarted;
    static inline engine::PerRun<engine::Event<>> OnVIPClientTimerStopped;
    static inline engine::PerRun<float> TimeLeftToAcceptVIPOrder;
    static inline engine::PerRun<bool> FirstCutsceneShown;

    engine::Ref<Pitstop> PitStop() const { return pitStop; }
    const RewardedPitStopSettings& Settings() const { return *settings; }
    /// The VIP that waits to be accepted.
    engine::Ref<CarPitStop> ArrivedCar() const { return arrivedCar; }

    bool CanSpawnRewardCar(int completedCars) const;
    /// The next template. Empty when none is listed.
    engine::Ref<Car> GetRewardedCar();

    void OnAdCarArrived(CarPitStop& car);
    /// The VIP waits for as long as the advert plays, and after one without a reward for the time that was left.
    void OnAdStarted() { StopWaitTimer(); }
    void OnAdFailed();
    // Without a waiting car, these two do nothing.
    void OnAdAccepted();
    void OnAdDeclined();
    /// Draws the eye to the waiting VIP's offer. Without one, nothing.
    void Beckon();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void StartWaitTimer(float seconds);
    void StopWaitTimer();
    engine::Routine CountDown();
    void CloseOffer(const std::string& eventName);

    void OnPlayerZoneChanged(ZoneType zone, bool inside);
    void UpdatePlayerDetection(bool inside);
    void ShowOffer(bool playerIsNear);

    engine::Ref<Pitstop> pitStop;
    engine::Asset<RewardedPitStopSettings> settings;
    engine::Ref<VipClientUI> vipClientUI;
    float playerDetectionRadius = 14;

    engine::LayerMask playerLayerMask;
    std::size_t vipCarRotationIndex = 0;
    engine::Ref<CarPitStop> arrivedCar;
    engine::RoutineHandle countdown;
    bool detectPlayer = true;  ///< The player is in the bay's zone.
    bool playerAlreadyEnteredDetectionZone = false;
    bool playerExitedDetectionZone = false;  ///< At the last test. The offer closes at the next.
};
