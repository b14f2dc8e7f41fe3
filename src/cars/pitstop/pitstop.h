#pragma once
#include <memory>

#include "cars/pitstop/pit_stop_order.h"
#include "core/animation/execute_on_type.h"
#include "core/values/optional.h"
#include "engine/scene/component.h"
#include "state/level/level_element.h"
#include "state/level/zone_type.h"

namespace engine {
class Spline;
}
class Car;
class CarPitStop;
class PitstopOrderUI;
class ResourceSpawner;
class RewardedPitStop;
struct PitstopSettings;

enum class PitStopType { Default, CarWash };

/// A service bay. It sends for one car at a time, starts its order, lets it leave and pays out.
/// Only how far it has come in its list of first clients is saved.
class Pitstop : public engine::Component, public ISavableElement {
public:
    static void Describe(engine::Type<Pitstop>& type);

    ZoneType Zone() const { return zone; }
    engine::Ref<engine::Spline> EnterSpline() const { return spline; }
    engine::Ref<engine::Spline> ExitSpline() const { return exitSpline; }
    bool SpinCarOnArrive() const { return spinCarOnArrive; }
    bool SpinCarOnEnd() const { return spinCarOnEnd; }
    bool DestroyCarOnEnd() const { return destroyCarOnEnd; }
    SaveList SavedIn() const override { return SaveList::PitStops; }
    /// Which cars it sends for.
    const PitstopSettings& Settings() const;
    /// Empty for a bay without VIP clients.
    engine::Ref<RewardedPitStop> GetRewardedPitStop() const { return rewardedPitStop; }

    /// The car in the bay and its order. Both stay until the payout, by which time the car has left or is even gone.
    engine::Ref<CarPitStop> PitStopCar() const { return pitStopCar; }
    engine::Ref<PitStopOrder> Order() const { return order.get(); }
    /// Orders completed or cancelled since the level was loaded.
    int CompletedCars() const { return currentCompletedCars; }

    /// Empty when there is no car to send for.
    engine::Ref<Car> SpawnCar(bool zeroOutCarRotation);
    void DelayedCarSpawn();
    void SpawnLastCarInLevel() { SpawnCar(false); }

    // A visit, in order.

    void OnCarArrived(CarPitStop& car);
    /// Does nothing while the bay is empty.
    void StartArrivedCarOrder();
    void StartOrder(CarPitStop& car);
    void OnCheckStage();
    void OnStageCompleted();
    void OnOrderCompleted();
    /// Sends the car in the bay away unserved.
    void OnOrderCancelled();
    /// What a full money stack refuses is lost.
    void SpawnMoney(int amount, bool adCar);
    /// On the stack that the pay goes to. Empty for a bay that pays nothing.
    engine::Ref<ResourceSpawner> MoneySpawner() const { return moneySpawner; }

    void ToggleOrderBillboard(bool shown);
    void ResetOrderBillboardOriginalState() { ToggleOrderBillboard(orderUIStartState); }

    // A car wash wears out after a few clients, and stays empty until it is fixed.

    bool IsFunctional() const { return isFunctional; }
    /// Reports the breakdown, if there is one, as the last client drives out.
    void TryBreakPitstop();
    void FixPitStop();
    void SetBreakable();
    void SetNumberOfClientsServedBeforeBreak();
    void UpdateNumberOfClientsServed();
    void UpdateIsFunctional();

    engine::Event<CarPitStop&> onCarSpawned;
    /// As each stage of the car's order is done, the last one included.
    engine::Event<> onStageCompleted;
    /// When the served car starts to leave.
    engine::Event<> onOrderCompleted;
    engine::Event<> onPitstopBroke;
    engine::Event<> onPitstopFixed;

private:
    void OnStart() override;

    bool SpawnsByItself() const { return spawnCarOn != ExecuteOnType::Manual; }
    engine::Ref<Car> NextCarTemplate() const;
    /// Empty unless it is a VIP's turn.
    engine::Ref<Car> NextVipTemplate() const;
    engine::Ref<Car> SendIn(const Car& carTemplate, bool zeroOutCarRotation, bool isAdCar);
    void SetProgression(int index);
    engine::Routine SeeOffAndPay(engine::Ref<CarPitStop> car);
    engine::Routine SeeOffUnserved(engine::Ref<CarPitStop> car);
    void Vacate(engine::Ref<CarPitStop> car, engine::Ref<PitStopOrder> carOrder);
    void CheckWiring(std::vector<std::string>& problems) const;

    engine::Asset<PitstopSettings> settings;
    PitStopType pitStopType = PitStopType::Default;
    ZoneType zone = ZoneType::None;
    engine::Ref<engine::Spline> spline;
    engine::Ref<engine::Spline> exitSpline;  ///< Without one, a served car vanishes where it stands.
    engine::Ref<engine::SceneObject> orderUIBillboard;
    engine::Ref<PitstopOrderUI> orderUI;
    ExecuteOnType spawnCarOn = ExecuteOnType::OnCreation;
    bool spinCarOnEnd = true;
    bool spinCarOnArrive = false;
    bool destroyCarOnEnd = true;
    engine::Ref<engine::SceneObject> carSpawnPosition;
    Optional<float> carDelaySpawn{1};
    engine::Ref<ResourceSpawner> moneySpawner;  ///< Optional.
    /// A payout is cut into pickups worth this share of it, rounded down: so there may be nearly twice as many.
    int maxMoneyPickupAmount = 10;
    int maxVipMoneyPickupAmount = 30;
    engine::Ref<RewardedPitStop> rewardedPitStop;

    engine::Ref<CarPitStop> pitStopCar;
    std::unique_ptr<PitStopOrder> order;
    int currentCompletedCars = 0;
    int currentCarProgressionIndex = 0;
    bool orderUIStartState = false;

    bool isBreakable = false;
    bool isFunctional = true;
    int numberOfClientsServedBeforeBreakMin = 0;
    int numberOfClientsServedBeforeBreakMax = 0;
    int numberOfClientsServedBeforeBreak = 0;
    int currentNumberOfClientsServed = 0;
};
