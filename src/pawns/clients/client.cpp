/*
 * Takes a client from its car through its stay: it climbs out, and once service begins it either
 * enters the kiosk loop or walks to a wait point. The loop is to queue, wait for stock, take an
 * item, eat and queue again, each step being a behaviour whose callback sets the next. Those
 * callbacks belong to the client, so they outlive the behaviour that calls them. `chillAtKiosk`
 * tells whether a kiosk was found, and it guards the use of the queue and the eat zone. The end of
 * service breaks the loop off and clears what the client still holds.
 */
#include "pawns/clients/client.h"

#include <utility>

#include "cars/pitstop/car_pit_stop.h"
#include "core/helpers/vector_ext.h"
#include "engine/data/type.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/bots/worker_point_setter.h"
#include "pawns/clients/client_behaviours.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn_car_manager.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "world/items/resource_pickup.h"
#include "world/kiosk/craft_points.h"
#include "world/kiosk/kiosk.h"
#include "world/kiosk/kiosk_eat_zone.h"
#include "world/kiosk/kiosk_queue.h"

namespace {

constexpr int ItemsPerPurchase = 1;
// The flight of what it still holds when it is called back.
constexpr float LeftoverJumpPower = 5;
constexpr float LeftoverSeconds = 0.8f;

}  // namespace

void Client::Describe(engine::Type<Client>& type) {
    type.Base<Bot>()
        .Field("eatingDurationRange", &Client::eatingDurationRange)
        .Field("cooldownAfterEatenRange", &Client::cooldownAfterEatenRange)
        .State("kiosk", &Client::kiosk)
        .State("currentIndexInQueue", &Client::currentIndexInQueue);
}

void Client::Arrived(CarPitStop& carPitStop) {
    // Stored first, because `SetupKioskData` reads the pit stop's zone and whether its car is an
    // ad car.
    clientsCarPitStop = carPitStop;
    SetupKioskData();
    CarManager()->ExitCar({this, &Client::OnCarExit});
}

bool Client::IsVIP() const {
    return clientsCarPitStop && clientsCarPitStop->IsAdCar();
}

void Client::SetupKioskData() {
    // The client of an ad car gets no kiosk even if its zone has one, so it goes to the wait point
    // instead.
    kiosk = IsVIP() ? nullptr : Kiosk::GetKioskByZoneType(clientsCarPitStop->Zone());
    chillAtKiosk = static_cast<bool>(kiosk);
    if (!chillAtKiosk) return;
    kioskQueue = kiosk->Queue();
    kioskEatZone = kiosk->EatZone();
}

void Client::ResetKioskData() {
    // Without a kiosk the queue and eat zone may never have been set. With one, the client is
    // taken out of both, so callers need not know which stage of the loop it has reached.
    if (!chillAtKiosk) return;
    kioskQueue->RemoveClientFromKioskQueue(*this);
    kioskEatZone->RemoveClientFromKioskEatZone(*this);
    kioskEatZone->UnregisterStandingClient(*this);
    SetCurrentIndexInQueue(NotInQueue);
}

void Client::OnCarExit() {
    // Listening comes first, so that a service that begins inside `OnReadyForService` is still
    // heard.
    clientsCarPitStop->onStarted.Add(this, &Client::OnCarServiceBegan);
    clientsCarPitStop->OnReadyForService();
}

void Client::OnCarServiceBegan() {
    clientsCarPitStop->onStarted.Remove(this);
    Kiosk::OnNewKioskEnabled().Add(this, &Client::CheckNewKiosk);
    // A kiosk may have opened while it was climbing out.
    if (!chillAtKiosk) SetupKioskData();
    chillAtKiosk ? SwitchToWalkToQueueBehaviour() : SwitchToWalkToWaitPointBehaviour();
}

void Client::CheckNewKiosk() {
    // A client that already has a kiosk keeps it; only one without is drawn away from its waiting.
    if (chillAtKiosk) return;
    SetupKioskData();
    if (chillAtKiosk) SwitchToWalkToQueueBehaviour();
}

void Client::OnCarServiceEnded() {
    Kiosk::OnNewKioskEnabled().Remove(this);
    // Ends the current behaviour first, so that its `OnDestroy` runs while the client still has
    // its place at the kiosk.
    SetBehaviour(std::make_unique<BotBehaviourWait>());
    // Must come before `ResetKioskData`, which overwrites the index. Only the client at the head
    // of the queue, index 0, turns the off-screen target off.
    if (currentIndexInQueue == 0 && kiosk && !kiosk->ResourceIsSpawnedOnDemand()) {
        kiosk->ResourceCraftInteractable()->ToggleOffScreenTarget(false);
    }
    ResetKioskData();
    ConsumeResources(true);
}

void Client::SetCurrentIndexInQueue(int index) {
    // Going from place 3 to 2 leaves 3 as the previous index and 2 as the current one. Setting 2
    // again makes both 2, which `SwitchToWalkToPositionInQueueBehaviour` takes as no move.
    previousIndexInQueue = std::exchange(currentIndexInQueue, index);
}

void Client::OnKioskQueueUpdated() {
    // A client that is taking its item is not sent to a new place, since that would replace the
    // behaviour before it could finish and lead on to the eat zone.
    if (!CurrentBehaviour().As<ClientGrabResource>()) SwitchToWalkToPositionInQueueBehaviour();
}

void Client::SwitchToWalkToWaitPointBehaviour() {
    const auto point = Levels::LevelManager::I()->CurrentLevel()->GetClientWaitPoint(clientsCarPitStop->Zone());
    if (!point) return SetBehaviour(std::make_unique<BotBehaviourWait>());
    // The client turns to its car only on arrival, because starting the walk sets the look-at
    // point anew and would undo an earlier `Face`.
    point->SetBehaviour(*this, {this, [this] { Face(*clientsCarPitStop); }});
}

void Client::SwitchToWalkToQueueBehaviour() {
    // A client coming back from its meal must leave the eat zone before it joins the queue. This
    // also sets its index to `NotInQueue`, so the next place it is given counts as newly joined.
    ResetKioskData();
    kioskQueue->AddClientToKioskQueue(*this);
}

void Client::SwitchToWalkToPositionInQueueBehaviour() {
    if (currentIndexInQueue == previousIndexInQueue) return;
    const engine::Vec3 spot = kioskQueue->GetClientPosition(*this);
    // One that has only just joined is always sent: where it last walked to says nothing about what it is doing.
    if (previousIndexInQueue != NotInQueue && Pathfinder()->TargetPoint() == spot) return;
    WalkTo(spot, &Client::SwitchToWaitForResourceBehaviour);
}

void Client::SwitchToWaitForResourceBehaviour() {
    Face(*kiosk);
    const engine::Callback<> callForStock{this,
                                          [this] { kiosk->ResourceCraftInteractable()->UpdateKioskOffScreenTarget(); }};
    SetBehaviour(std::make_unique<ClientWaitForResource>(
        *this, *kiosk, callForStock, engine::Callback<>(this, &Client::SwitchToGrabResourceBehaviour)));
}

void Client::SwitchToGrabResourceBehaviour() {
    SetBehaviour(std::make_unique<ClientGrabResource>(
        *this, *kioskQueue, ItemsPerPurchase, engine::Callback<>(this, &Client::SwitchToWalkToEatZoneBehaviour)));
}

void Client::SwitchToWalkToEatZoneBehaviour() {
    ResetKioskData();
    // The client joins the zone before its position there is asked for, and before the walk, which
    // may arrive at once.
    kioskEatZone->AddClientToKioskEatZone(*this);
    WalkTo(kioskEatZone->GetClientPosition(*this), &Client::SwitchToEatBehaviour);
}

void Client::SwitchToEatBehaviour() {
    kioskEatZone->RegisterStandingClient(*this);
    Face(*kioskEatZone);
    // Both times are drawn anew for each meal, so the rounds of one client differ in length.
    const float before = VectorExtensions::GetRandomBetweenXAndY(eatingDurationRange);
    const float after = VectorExtensions::GetRandomBetweenXAndY(cooldownAfterEatenRange);
    SetBehaviour(std::make_unique<ClientEat>(*this, *kioskEatZone, before, after,
                                             engine::Callback<>(this, &Client::SwitchToWalkToQueueBehaviour)));
}

void Client::WalkTo(engine::Vec3 target, void (Client::*onArrived)()) {
    // A target within 3 units is arrived at before this returns, and `onArrived` has then already
    // set the next behaviour. Whatever that step relies on must be done before the call.
    SetBehaviour(std::make_unique<BotPointWalk>(Object().Position(), target, engine::Callback<>(this, onArrived)));
}

void Client::Face(const engine::Component& target) {
    // Sets only where to look, not where to go. The bot turns that way while it is stopped, until
    // the next path request replaces the point.
    Pathfinder()->SetLookAtPoint(target.Object().Position());
}

void Client::ConsumeResources(bool animate) {
    while (!Inventory()->IsEmpty()) {
        // Taking the last item and removing it in the same pass is what brings the loop to its
        // end.
        ResourcePickup& item = *Inventory()->Items().back();
        Inventory()->RemoveItem(item);
        // Without a parent an item's local position is its world position, so the client's world
        // position can serve as the target of the local flight. The item also no longer moves
        // along with the client.
        item.Object().SetParent({});
        if (!animate) return engine::Destroy(item.Object());
        // The callback belongs to the item, not to the client, so the item can be destroyed at the
        // end of its flight whatever the client is doing by then.
        item.AnimateFlyPositionLocal(Object().Position(), engine::Zero, engine::Zero, LeftoverJumpPower,
                                     LeftoverSeconds, {item, [&item] { engine::Destroy(item.Object()); }},
                                     engine::Ease::OutBack);
    }
}
