/*
 * Takes an item through a cycle whose middle is left to the derived class. Adding an item starts
 * that class's Process routine, which uses the helpers here to close the deposit zone, fill the
 * ring and open the withdraw zone. Taking the item empties and hides the ring and reopens the
 * deposit zone for the next.
 */
#include "world/production/processing_station.h"

#include "engine/data/type.h"
#include "ui/displays/generic_loading_ui.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/items/resource_pickup.h"

void ProcessingStation::Describe(engine::Type<ProcessingStation>& type) {
    type.Base<ResourceStorage>().Field("timeUI", &ProcessingStation::timeUI);
}

void ProcessingStation::OnCreate() {
    ResourceStorage::OnCreate();
    timeUI->Initialize();
}

void ProcessingStation::OnAdd(ResourcePickup& item) {
    ResourceStorage::OnAdd(item);
    Start(Process(item));
}

void ProcessingStation::OnTake(ResourcePickup& item) {
    ResourceStorage::OnTake(item);
    timeUI->UpdateTimeFill(0);
    timeUI->UpdateVisibility(false, true);
    OpenDeposit(true);
    OpenWithdraw(false);
}

engine::Routine ProcessingStation::Receive(Item item) {
    timeUI->UpdateVisibility(true, true);
    OpenDeposit(false);
    // A pawn locks what it deposits only after the station has accepted it, so the first look must wait a frame.
    co_await engine::Until{[item] { return !item->Locked(); }};
    item->SetLocked(true);
}

// Adds each frame's share of the time: at 2 seconds, a frame of 0.02 seconds adds 0.01. A time of
// zero or less fills the ring in one step, which avoids a division by zero, and still waits for
// one frame.
engine::Routine ProcessingStation::FillRing(float seconds) {
    for (float progress = 0; progress < 1;) {
        progress = seconds > 0 ? progress + engine::Time::Delta() / seconds : 1;
        timeUI->UpdateTimeFill(progress);
        co_await engine::NextFrame{};
    }
}

void ProcessingStation::OpenDeposit(bool open) {
    DepositInteractable()->Object().SetActive(open);
}
void ProcessingStation::OpenWithdraw(bool open) {
    WithdrawInteractable()->Object().SetActive(open);
}
