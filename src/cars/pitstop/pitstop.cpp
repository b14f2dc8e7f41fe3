/*
 * Runs a bay's cycle. `SpawnCar` picks a template and sends the car in, its driver reports the
 * arrival, and `StartOrder` builds a `PitStopOrder` that calls back as its stages are checked and
 * finished. The end of the order starts `SeeOffAndPay`, which lets the car leave, sends for the
 * next one and pays after that, so two visits can overlap. `pitStopCar` and `order` are shared by
 * both, and a visit clears them only while they are still its own.
 */
#include "cars/pitstop/pitstop.h"

#include <algorithm>
#include <limits>

#include "cars/driving/car_data.h"
#include "cars/driving/car_input.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop_driver.h"
#include "cars/pitstop/pitstop_order_ui.h"
#include "cars/pitstop/pitstop_settings.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "core/helpers/collection_ext.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/spawning/resource_spawner.h"

using Core::Storage::GameDataManager;
using engine::Ref;

namespace {

/// Seconds from a car's driving off to its money.
constexpr float PayoutDelay = 1.25f;

/// The level's action, passed on so that a bay's template need not point outside itself.
void ActivateClosestRewardedPickup(Pitstop&, RewardedPickupType type) {
    Levels::LevelManager::I()->CurrentLevel()->ActivateClosestRewardedPickupByType(type);
}

}  // namespace

void Pitstop::Describe(engine::Type<Pitstop>& type) {
    type.Field("settings", &Pitstop::settings)
        .Field("pitStopType", &Pitstop::pitStopType)
        .Field("zone", &Pitstop::zone)
        .Field("spline", &Pitstop::spline)
        .Field("exitSpline", &Pitstop::exitSpline)
        .Field("orderUIBillboard", &Pitstop::orderUIBillboard)
        .Field("orderUI", &Pitstop::orderUI)
        .Field("spawnCarOn", &Pitstop::spawnCarOn)
        .Field("spinCarOnEnd", &Pitstop::spinCarOnEnd)
        .Field("spinCarOnArrive", &Pitstop::spinCarOnArrive)
        .Field("destroyCarOnEnd", &Pitstop::destroyCarOnEnd)
        .Field("carSpawnPosition", &Pitstop::carSpawnPosition)
        .Field("carDelaySpawn", &Pitstop::carDelaySpawn)
        .Field("moneySpawner", &Pitstop::moneySpawner)
        .Field("maxMoneyPickupAmount", &Pitstop::maxMoneyPickupAmount)
        .Field("maxVipMoneyPickupAmount", &Pitstop::maxVipMoneyPickupAmount)
        .Field("rewardedPitStop", &Pitstop::rewardedPitStop)
        .Field("onCarSpawned", &Pitstop::onCarSpawned)
        .Field("onStageCompleted", &Pitstop::onStageCompleted)
        .Field("onOrderCompleted", &Pitstop::onOrderCompleted)
        .Field("onPitstopBroke", &Pitstop::onPitstopBroke)
        .Field("onPitstopFixed", &Pitstop::onPitstopFixed)
        .Field("elementIndex", &Pitstop::elementIndex)
        .State("PitStopCar", &Pitstop::pitStopCar)
        .State("currentCompletedCars", &Pitstop::currentCompletedCars)
        .State("currentCarProgressionIndex", &Pitstop::currentCarProgressionIndex)
        .State("isFunctional", &Pitstop::isFunctional)
        .Action("DelayedCarSpawn", &Pitstop::DelayedCarSpawn)
        .Action("ActivateClosestRewardedPickupByType", &ActivateClosestRewardedPickup)
        .Action("FixPitStop", &Pitstop::FixPitStop)
        .Action("SetNumberOfClientsServedBeforeBreak", &Pitstop::SetNumberOfClientsServedBeforeBreak)
        .Action("UpdateNumberOfClientsServed", &Pitstop::UpdateNumberOfClientsServed)
        .Action("UpdateIsFunctional", &Pitstop::UpdateIsFunctional)
        .Check(&Pitstop::CheckWiring);
}

void Pitstop::OnStart() {
    SetBreakable();
    // Loaded before the first spawn, because the index decides which template that spawn takes.
    SetProgression(GameDataManager::I()->LevelSaveData().GetPitStopSaveData(elementIndex).currentProgressionCarIndex);
    if (SpawnsByItself()) SpawnCar(true);
    orderUIStartState = orderUIBillboard->IsActiveSelf();
    orderUI->Initialize(*this);
}

void Pitstop::SetProgression(int index) {
    // The upper bound is the size, not the last index. With three first clients the index may
    // reach 3, which finds no entry in `NextCarTemplate` and so moves the bay on to its random
    // cars.
    currentCarProgressionIndex = std::clamp(index, 0, static_cast<int>(settings->progressionCars.size()));
}

Ref<Car> Pitstop::NextCarTemplate() const {
    if (settings->forceDebugCar) return settings->forceDebugCar;
    if (const auto car = CollectionExt::ElementAtOrDefault(settings->progressionCars, currentCarProgressionIndex)) {
        return car;
    }
    if (const auto car = settings->GetRandomCarWithAccessibleResources()) return car;
    // The last resort ignores what the player has unlocked, so a car still comes when none in the
    // list can be fully served. The result is empty when the list is.
    return CollectionExt::GetRandomOrDefault(settings->pitStopCars);
}

Ref<Car> Pitstop::NextVipTemplate() const {
    const bool due = Quorlent::RemoteConfig().adVipClientEnabled && rewardedPitStop &&
                     rewardedPitStop->CanSpawnRewardCar(currentCompletedCars);
    return due ? rewardedPitStop->GetRewardedCar() : nullptr;
}

// A VIP that is due goes ahead of every ordinary choice, the debug car included. The event is
// raised last, so its listeners get a car that already has its driver, its bay and, for a VIP, its
// own reward.
Ref<Car> Pitstop::SpawnCar(bool zeroOutCarRotation) {
    const Ref<Car> vipTemplate = NextVipTemplate();
    const Ref<Car> carTemplate = vipTemplate ? vipTemplate : NextCarTemplate();
    if (!carTemplate) return {};
    const Ref<Car> car = SendIn(*carTemplate, zeroOutCarRotation, bool(vipTemplate));
    if (vipTemplate) car->PitStop()->OverrideRewardAmount(rewardedPitStop->Settings().rewardAmount);
    onCarSpawned.Raise(*car->PitStop());
    return car;
}

const PitstopSettings& Pitstop::Settings() const {
    return *settings;
}

Ref<Car> Pitstop::SendIn(const Car& carTemplate, bool zeroOutCarRotation, bool isAdCar) {
    engine::SceneObject& parent = Levels::LevelManager::I()->Object();
    const engine::Vec3 position = carSpawnPosition->Position();
    const engine::Quat rotation = zeroOutCarRotation ? engine::NoRotation : carSpawnPosition->Rotation();
    const Ref<Car> car = engine::Instantiate(carTemplate, {parent, position, rotation});
    // Without an entry spline no follow point is assigned here. The driver takes a missing point
    // for the end of the road, so such a car arrives where it was spawned.
    if (spline) {
        const auto point = engine::Instantiate(*settings->splineFollowPoint, {parent, position, engine::NoRotation});
        car->Input()->AssignSplineFollowPoint(*point, *spline, 0);
    }

    auto& driver = car->Object().AddComponent<PitstopDriver>();
    driver.Setup(*car);
    // Must be set before the driver's first frame can report an arrival, since it calls the bay
    // through this reference without checking it.
    driver.SetPitStop(*this);
    car->PitStop()->Initialize(driver, *this, isAdCar);
    return car;
}

void Pitstop::DelayedCarSpawn() {
    if (carDelaySpawn.Enabled()) {
        engine::Tweens::DelayedCall(this, carDelaySpawn.Value(), [this] { SpawnCar(true); });
    } else {
        SpawnCar(true);
    }
}

void Pitstop::OnCarArrived(CarPitStop& car) {
    // Stored before the car is told, so that a call to `StartArrivedCarOrder` made from within
    // `OnArrived` finds it in the bay.
    pitStopCar = car;
    car.OnArrived();
}

void Pitstop::StartArrivedCarOrder() {
    if (pitStopCar) StartOrder(*pitStopCar);
}

void Pitstop::StartOrder(CarPitStop& car) {
    order = std::make_unique<PitStopOrder>(car, *this);
    // The order already checks its first stage while it is being built, but `Order()` does not
    // return it until the assignment above is done. This second call is what lets the panel show
    // the new order.
    OnCheckStage();
}

void Pitstop::OnCheckStage() {
    // Visibility comes first, because `UpdateRequirements` returns at once on a hidden panel.
    orderUI->UpdateVisibility(true);
    orderUI->UpdateRequirements();
}

void Pitstop::OnStageCompleted() {
    // Called before the order raises its stage number, so the finished stage still counts as
    // current. Even the last stage therefore gets its check mark on a visible panel.
    orderUI->UpdateVisibility(true);
    orderUI->Complete();
    onStageCompleted.Raise();
}

void Pitstop::OnOrderCompleted() {
    // The client is counted before the routine starts, because the routine reads `isFunctional` to
    // decide whether another car may come. With a limit of 3, the third client gives 3 < 3, which
    // is false, and the bay sends for nobody until `FixPitStop`.
    UpdateNumberOfClientsServed();
    UpdateIsFunctional();
    Start(SeeOffAndPay(order->GetCarPitStop()));
}

engine::Routine Pitstop::SeeOffAndPay(Ref<CarPitStop> car) {
    // By the time of the payout this car may be gone and the next one in the bay.
    const Ref<PitStopOrder> servedOrder = Order();
    // Both values are needed after the waits below, so they are copied while the car can still be
    // asked.
    const bool isAdCar = car->IsAdCar();
    const int reward = car->GetTotalStageRewardAmount();

    // Raised before the next car is chosen, as `NextVipTemplate` decides by this count whether a
    // VIP is due.
    ++currentCompletedCars;
    // The order is marked completed by now and has no current stage, so this call hides the panel.
    orderUI->UpdateVisibility(true);
    co_await car->OnOrderCompleted();
    onOrderCompleted.Raise();
    // A VIP comes out of turn and leaves the progression where it was. For other cars the new
    // index is set and saved before the next spawn, which would otherwise pick the same first
    // client again.
    if (!isAdCar) {
        SetProgression(currentCarProgressionIndex + 1);
        GameDataManager::I()->LevelSaveData().SetPitStopSaveData(elementIndex, currentCarProgressionIndex, true);
    }
    // A car wash that has just worn out sends for nobody here; `FixPitStop` restarts the cycle.
    if (SpawnsByItself() && isFunctional) DelayedCarSpawn();

    co_await engine::Seconds(PayoutDelay);
    const float coefficient = PlayerManager::I()->PlayerInstance()->GetIncomeCoefficient();
    // The product is rounded down: a reward of 25 at a coefficient of 1.5 pays 37.
    SpawnMoney(engine::FloorToInt(coefficient * static_cast<float>(reward)), isAdCar);
    Vacate(car, servedOrder);
    GameUI::I()->GameplayScreen()->TriggerAdBreak();
}

void Pitstop::OnOrderCancelled() {
    if (pitStopCar && !pitStopCar->Completed()) Start(SeeOffUnserved(pitStopCar));
}

// A visit without service counts towards the next VIP but brings no pay, no wear and no progress.
// A first client sent away is thus the next ordinary car again.
engine::Routine Pitstop::SeeOffUnserved(Ref<CarPitStop> car) {
    const Ref<PitStopOrder> droppedOrder = car->Order();
    ++currentCompletedCars;
    orderUI->UpdateVisibility(true);
    co_await car->OnOrderCancelled();
    if (SpawnsByItself()) DelayedCarSpawn();
    Vacate(car, droppedOrder);
}

// The car and the order are compared separately, since the next car may have arrived without its
// order having started. In that case the car stays and the old order goes; once the new order has
// started, both stay.
void Pitstop::Vacate(Ref<CarPitStop> car, Ref<PitStopOrder> carOrder) {
    if (pitStopCar == car) pitStopCar = nullptr;
    if (Order() == carOrder) order.reset();
}

void Pitstop::SpawnMoney(int amount, bool adCar) {
    if (!moneySpawner) return;
    SoundSystem::Instance()->CarJobMoney(moneySpawner->Object().Position());

    // At least one share, so that the division below cannot be by zero.
    const int shares = std::max(adCar ? maxVipMoneyPickupAmount : maxMoneyPickupAmount, 1);
    // Rounded down, but never below 1, or the loop would not end. With 10 shares, an amount of 25
    // gives twelve pickups of 2 and one of 1, and an amount of 7 gives seven of 1. Zero or less
    // gives none.
    const int pickupValue = std::max(amount / shares, 1);
    for (int left = amount; left > 0; left -= pickupValue) moneySpawner->TrySpawn(std::min(left, pickupValue));
}

void Pitstop::ToggleOrderBillboard(bool shown) {
    orderUIBillboard->SetActive(shown);
}

void Pitstop::SetBreakable() {
    const RemoteGameConfig& remote = Quorlent::RemoteConfig();
    isBreakable = pitStopType == PitStopType::CarWash && remote.carWashIsBreakable;
    if (pitStopType != PitStopType::CarWash) return;
    // The draw adds one to the maximum.
    numberOfClientsServedBeforeBreakMax =
        std::min(remote.numberOfClientsServedBeforeCarWashBreakMax, std::numeric_limits<int>::max() - 1);
    // The minimum may not exceed the maximum, or the draw would get an inverted range: with 5 and
    // 3 configured, both become 3.
    numberOfClientsServedBeforeBreakMin =
        std::min(remote.numberOfClientsServedBeforeCarWashBreakMin, numberOfClientsServedBeforeBreakMax);
    SetNumberOfClientsServedBeforeBreak();
}

void Pitstop::SetNumberOfClientsServedBeforeBreak() {
    numberOfClientsServedBeforeBreak =
        engine::Random::Shared().Range(numberOfClientsServedBeforeBreakMin, numberOfClientsServedBeforeBreakMax + 1);
}

void Pitstop::UpdateNumberOfClientsServed() {
    if (isBreakable) ++currentNumberOfClientsServed;
}

void Pitstop::UpdateIsFunctional() {
    // A bay that cannot break is functional whatever the counters say.
    isFunctional = !isBreakable || currentNumberOfClientsServed < numberOfClientsServedBeforeBreak;
}

void Pitstop::TryBreakPitstop() {
    if (!isFunctional) onPitstopBroke.Raise();
}

void Pitstop::FixPitStop() {
    // Raised before the state is reset, so listeners still see `IsFunctional()` as false during
    // this event.
    onPitstopFixed.Raise();
    currentNumberOfClientsServed = 0;
    isFunctional = true;
    // Each repair draws a new limit, so the number of clients until the next breakdown can differ.
    SetNumberOfClientsServedBeforeBreak();
    Quorlent::SendEvent("pitstop_fixed", GameDataManager::I()->Profile().currentLevelIndex, 0, "");
    if (SpawnsByItself()) DelayedCarSpawn();
}

void Pitstop::CheckWiring(std::vector<std::string>& problems) const {
    if (pitStopType == PitStopType::CarWash && !exitSpline) {
        problems.emplace_back("a car wash needs an exitSpline, on which it reports that it is broken");
    }
    // Speed matters only for a bay with an entry spline, since without one a car counts as arrived
    // where it stands.
    const auto standsStill = [](const Ref<Car>& car) { return car->EngineData()->kinematicSpeed <= 0; };
    if (spline && (std::ranges::any_of(settings->progressionCars, standsStill) ||
                   std::ranges::any_of(settings->pitStopCars, standsStill))) {
        problems.emplace_back("one of its cars has no kinematicSpeed, and would never arrive");
    }
}
