/*
 * Charges an item in place: once it has landed and settled, the wires show while the ring fills,
 * and the same object then gets the charged data and is offered for withdrawal. Taking it hides
 * the wires and resets the station.
 */
#include "world/production/battery_charger.h"

#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "world/items/resource_pickup.h"

void BatteryCharger::Describe(engine::Type<BatteryCharger>& type) {
    type.Base<ProcessingStation>()
        .Field("chargedBatteryData", &BatteryCharger::chargedBatteryData)
        .Field("chargingWires", &BatteryCharger::chargingWires)
        .Field("chargeTime", &BatteryCharger::chargeTime);
}

void BatteryCharger::OnTake(ResourcePickup& item) {
    chargingWires->SetActive(false);
    ProcessingStation::OnTake(item);
}

engine::Routine BatteryCharger::Process(Item battery) {
    SoundSystem::Instance()->ChargerStart(Object().Position());
    co_await Receive(battery);
    co_await engine::Seconds(SettleTime);
    chargingWires->SetActive(true);
    co_await FillRing(chargeTime);
    SoundSystem::Instance()->ChargerFinish(Object().Position());
    co_await engine::Seconds(SettleTime);

    // The kind changes before the item is unlocked and the withdraw zone opens, so it is not
    // offered uncharged.
    battery->SetResourceData(chargedBatteryData);
    battery->SetLocked(false);
    OpenWithdraw(true);
}
