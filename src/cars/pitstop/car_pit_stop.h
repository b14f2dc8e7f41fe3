#pragma once
#include <optional>
#include <string>
#include <vector>

#include "cars/model/car.h"
#include "state/level/zone_type.h"
#include "world/resources/required_resource.h"

namespace engine {
class SplinePositioner;
}
class CarPitStopSequence;
class Client;
class PitStopOrder;
class Pitstop;
class PitstopDriver;

/// One step of a car's order.
struct CarPitStopStage {
    static void Describe(engine::Type<CarPitStopStage>& type);

    /// Each requirement's amount times what its kind is worth in this level.
    int GetRewardAmount() const;

    ResourceCollection requirements;
    std::optional<bool> toggleOrderUI;  ///< Shows or hides the bay's bubble for this stage.
    engine::Event<> onStart;            ///< Wire it to the `Activate` of the stage's job.
    engine::Event<> onCompleted;
};

/// A client car's side of a visit: its stages and reward, its client, and the manoeuvres in the bay. Jobs and workers
/// reach the order's counters through it.
class CarPitStop : public CarComponent {
public:
    static void Describe(engine::Type<CarPitStop>& type);

    /// Makes the car kinematic and seats a client, if it has a driver's seat.
    void Initialize(PitstopDriver& pitstopDriver, Pitstop& pitStop, bool isAd);

    const std::vector<CarPitStopStage>& PitStopStages() const { return pitStopStages; }
    engine::Ref<Pitstop> TargetPitStop() const { return targetPitStop; }
    ZoneType Zone() const { return zone; }
    /// Whether it is a VIP's.
    bool IsAdCar() const { return isAdCar; }
    /// From the start of a stage to its completion.
    bool InteractionAvailable() const { return interactionAvailable; }
    /// Its order is done or cancelled.
    bool Completed() const { return completed; }
    engine::Ref<Client> ClientInstance() const { return clientInstance; }
    /// Empty before its order has started and after the payout.
    engine::Ref<PitStopOrder> Order() const;

    /// The job that workers should look at. Empty between jobs.
    engine::Ref<CarPitStopSequence> CurrentCarSequence() const { return currentCarSequence; }
    void SetCurrentCarSequence(engine::Ref<CarPitStopSequence> job) { currentCarSequence = job; }

    // The current stage's counters. A kind that it does not ask for is ignored.

    /// Promises items that are on their way.
    void AddResource(ResourceType type, int amount);
    /// Counts them as arrived. Calls back at once if nothing of that kind is left to promise.
    void ConfirmResource(ResourceType type, int amount, const engine::Callback<>& callback = {});
    bool CurrentStageContainsResourceType(ResourceType type) const { return FindCounter(type) != nullptr; }
    /// How many are still to be promised.
    int GetCurrentStageResourceAmount(ResourceType type) const;
    /// For the jobs that end a stage whatever its counters say.
    void CompleteCurrentStage();

    /// Before the player's income boost.
    int GetTotalStageRewardAmount() const;
    void OverrideRewardAmount(int amount) { overrideRewardAmount = amount; }

    // A visit, in order.

    void OnArrived();
    /// The client has got out, or there is none: the bay takes it from here.
    void OnReadyForService();
    /// Has bots walk round the car, and round what its jobs have put up.
    void BakeWalkGrid() const;
    void OnStageStarted(int stage);
    void OnStageCompleted(int stage);
    /// These two end as the car drives off. Only the first to be run does anything.
    engine::Routine OnOrderCompleted();
    engine::Routine OnOrderCancelled();

    /// Adds it to the spline that the car is on, unless that has one of this name. It stays when the car has gone, so
    /// the callback's owner should not be the car.
    void AddSplineTrigger(const std::string& splineTriggerName, float triggerPosition,
                          const engine::Callback<engine::SplinePositioner&>& callback);

    engine::Event<> onArrived;
    /// When the order starts.
    engine::Event<> onStarted;
    /// When the client is back in the served car.
    engine::Event<> onCompleted;

private:
    void OnDestroy() override;

    void SeatClient();
    RequiredResource* FindCounter(ResourceType type) const;
    engine::Routine Park();
    engine::Routine AdjustEnterAngle();
    engine::Routine SpinCar();
    engine::Routine CallClientBack();
    engine::Routine CarLeavePitStopSequence();
    void TakeExitSpline();
    void CheckStages(std::vector<std::string>& problems) const;

    std::optional<bool> enablePitstopOrderUI;  ///< Overrides every stage's `toggleOrderUI`.
    std::optional<int> overrideRewardAmount;
    engine::Ref<Client> forceClientPrefab;                            ///< Without one, the game's usual client.
    std::vector<engine::Ref<engine::SceneObject>> unParentOnDestroy;  ///< These outlive the car…
    std::optional<float> destroyAfterUnParent;                        ///< …by so many seconds, or for good.
    std::vector<CarPitStopStage> pitStopStages;

    engine::Ref<CarPitStopSequence> currentCarSequence;
    bool interactionAvailable = false;
    bool completed = false;
    bool isAdCar = false;
    ZoneType zone = ZoneType::None;
    engine::Ref<Pitstop> targetPitStop;
    engine::Ref<PitstopDriver> driver;
    engine::Ref<Client> clientInstance;
};
