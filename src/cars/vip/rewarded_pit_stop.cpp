/*
 * Runs a VIP's offer from arrival to its end. An arrival stores the car, fills the UI and starts
 * the countdown; an advert stops the countdown, and a failed one resumes it. Acceptance, refusal
 * and running out of time all go through `CloseOffer`, which forgets the car, so a late second
 * answer does nothing. Meanwhile the physics step tests how near the player is and swaps the
 * marker for the offer.
 */
#include "cars/vip/rewarded_pit_stop.h"

#include <algorithm>

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "cars/vip/vip_client_ui.h"
#include "engine/data/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/roster.h"
#include "sdk/quorlent.h"
#include "state/events.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "ui/adverts/placements.h"
#include "ui/screens/game_ui.h"

namespace {

/// A waiting VIP blocks its bay, and must not block the only one.
constexpr int LeastBaysForVips = 2;

}  // namespace

void RewardedPitStopSettings::Describe(engine::Type<RewardedPitStopSettings>& type) {
    type.Field("rewardedAdCars", &RewardedPitStopSettings::rewardedAdCars)
        .Field("adCarInterval", &RewardedPitStopSettings::adCarInterval)
        .Field("rewardAmount", &RewardedPitStopSettings::rewardAmount)
        .Field("forceDebugCar", &RewardedPitStopSettings::forceDebugCar);
}

void RewardedPitStop::Describe(engine::Type<RewardedPitStop>& type) {
    type.Field("pitStop", &RewardedPitStop::pitStop)
        .Field("settings", &RewardedPitStop::settings)
        .Field("vipClientUI", &RewardedPitStop::vipClientUI)
        .Field("playerDetectionRadius", &RewardedPitStop::playerDetectionRadius)
        .State("ArrivedCar", &RewardedPitStop::arrivedCar);
}

void RewardedPitStop::OnCreate() {
    playerLayerMask = engine::LayerMask::Named({"Player"});
    Events::Game().OnPlayerEnterZone.Add(this, [this](ZoneType zone, Player&) { OnPlayerZoneChanged(zone, true); });
    Events::Game().OnPlayerExitZone.Add(this, [this](ZoneType zone, Player&) { OnPlayerZoneChanged(zone, false); });
}

void RewardedPitStop::OnStart() {
    vipClientUI->Initialize(*this);
}

bool RewardedPitStop::CanSpawnRewardCar(int completedCars) const {
    if (!Quorlent::RewardedAvailable(QuorlentConfig::AD_REWARDED_VIP_CLIENT)) return false;
    // Zero completed cars must be refused here, because 0 is a multiple of every interval and
    // would pass the test below.
    if (completedCars < 1 || Levels::LevelManager::I()->CurrentLevel()->GetActivePitStopCount() < LeastBaysForVips) {
        return false;
    }
    // An interval of 5 lets a VIP in after 5, 10 or 15 cars, but not after 7. The zero test must
    // stay first, as a remainder by zero is undefined.
    if (settings->adCarInterval == 0 || completedCars % settings->adCarInterval != 0) return false;
    // This looks at the whole world and not just this bay, since the countdown is shared by all of
    // them.
    return std::ranges::none_of(engine::InWorld<CarPitStop>(), &CarPitStop::IsAdCar);
}

engine::Ref<Car> RewardedPitStop::GetRewardedCar() {
    const auto& cars = settings->rewardedAdCars;
    // Leaving here keeps an empty list from being indexed and from being the divisor below.
    if (cars.empty()) return settings->forceDebugCar;
    const engine::Ref<Car> next = cars[vipCarRotationIndex];
    // Three cars give the indexes 0, 1, 2, 0. The turn advances even when the debug car is
    // returned instead.
    vipCarRotationIndex = (vipCarRotationIndex + 1) % cars.size();
    return settings->forceDebugCar ? settings->forceDebugCar : next;
}

void RewardedPitStop::OnAdCarArrived(CarPitStop& car) {
    // With both flags cleared, a player who already stands near counts as just entered, and the
    // next test opens the offer.
    playerAlreadyEnteredDetectionZone = false;
    playerExitedDetectionZone = false;
    // Must precede the UI's `OnArrived`, which reads the reward from the waiting car.
    arrivedCar = car;
    vipClientUI->OnArrived({this, &RewardedPitStop::OnAdAccepted});
    StartWaitTimer(ArrivedAcceptWaitTime);
    vipClientUI->UpdateInactiveUIVisibility(true, true);
}

void RewardedPitStop::OnAdFailed() {
    // The time left is passed back in, so a VIP stopped at 23 seconds goes on from 23.
    if (arrivedCar) StartWaitTimer(*TimeLeftToAcceptVIPOrder);
}

void RewardedPitStop::OnAdAccepted() {
    if (!arrivedCar) return;
    CloseOffer("vip_client_accepted");
    pitStop->StartArrivedCarOrder();
}

void RewardedPitStop::OnAdDeclined() {
    if (!arrivedCar) return;
    CloseOffer("vip_client_declined");
    pitStop->OnOrderCancelled();
}

void RewardedPitStop::Beckon() {
    if (arrivedCar) vipClientUI->Beckon();
}

void RewardedPitStop::CloseOffer(const std::string& eventName) {
    Placements::Report(eventName);
    StopWaitTimer();
    vipClientUI->OnOfferClosed();
    arrivedCar = nullptr;
}

void RewardedPitStop::StartWaitTimer(float seconds) {
    // A countdown that is still running keeps its own time; the new value is dropped.
    if (countdown) return;
    *TimeLeftToAcceptVIPOrder = seconds;
    countdown = Start(CountDown());
}

void RewardedPitStop::StopWaitTimer() {
    countdown.Stop();
    OnVIPClientTimerStopped->Raise();
}

engine::Routine RewardedPitStop::CountDown() {
    // The arrival's cutscene, which opens in this frame, hides the HUD: the player must see the whole minute.
    co_await engine::NextFrame{};
    while (!GameUI::I()->IsCurrent(GameScreenType::Gameplay)) co_await engine::NextFrame{};
    // Raised again after each resumed countdown, not just once for a VIP.
    OnVIPClientTimerStarted->Raise();
    while (*TimeLeftToAcceptVIPOrder > 0) {
        *TimeLeftToAcceptVIPOrder -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The handle is let go first because `OnAdDeclined` ends in `StopWaitTimer`, which would
    // otherwise stop the very routine that is making the call.
    countdown = {};
    OnAdDeclined();
}

void RewardedPitStop::OnPlayerZoneChanged(ZoneType zone, bool inside) {
    if (zone != pitStop->Zone()) return;
    vipClientUI->ToggleAlpha(inside);
    detectPlayer = inside;
}

void RewardedPitStop::OnPhysicsStep() {
    // Outside the bay's zone no test is made, and the two flags keep their values until the player
    // returns.
    if (!detectPlayer || !arrivedCar) return;
    UpdatePlayerDetection(
        engine::Physics::CheckSphere(arrivedCar->Object().Position(), playerDetectionRadius, playerLayerMask));
}

// Opening takes one test, closing takes two in a row. After an inside test, the first outside one
// only sets `playerExitedDetectionZone`; the second closes the offer and clears it, so a third
// does nothing. A single outside test between two inside ones therefore never closes the offer at
// the edge of the radius.
void RewardedPitStop::UpdatePlayerDetection(bool inside) {
    if (inside) {
        if (!playerAlreadyEnteredDetectionZone) ShowOffer(true);
        playerExitedDetectionZone = false;
    } else {
        if (playerExitedDetectionZone) ShowOffer(false);
        playerExitedDetectionZone = playerAlreadyEnteredDetectionZone;
    }
    playerAlreadyEnteredDetectionZone = inside;
}

void RewardedPitStop::ShowOffer(bool playerIsNear) {
    vipClientUI->UpdateActiveUIVisibility(playerIsNear, true);
    vipClientUI->UpdateInactiveUIVisibility(!playerIsNear, true);
}
