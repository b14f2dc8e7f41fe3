/*
 * Carries a client through its visit to a kiosk: waiting for stock, taking items, then eating.
 * Each step acts through the client's components and reports its end by a callback, which leaves
 * the choice of the next step to its creator. Grabbing and eating also hook into state that
 * outlives them, such as the target, the inventory event and the skin's callback, so their
 * OnDestroy must unhook it.
 */
#include "pawns/clients/client_behaviours.h"

#include "pawns/actions/pawn_actions.h"
#include "pawns/bots/bot_pathfinder.h"
#include "pawns/clients/client.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/graphics/pawn_skin.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "world/holders/resource_storage.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/kiosk/kiosk.h"
#include "world/kiosk/kiosk_eat_zone.h"
#include "world/kiosk/kiosk_queue.h"

ClientWaitForResource::ClientWaitForResource(Client& client, Kiosk& kiosk,
                                             engine::Callback<> onNoAvailableResourceAtInit,
                                             engine::Callback<> onComplete)
    : client(client),
      kiosk(kiosk),
      onNoAvailableResourceAtInit(std::move(onNoAvailableResourceAtInit)),
      onComplete(std::move(onComplete)) {}

void ClientWaitForResource::Initialize(Bot& runner) {
    BotBehaviour::Initialize(runner);
    // Checked once, at the start. A client that reaches the front later, or finds the stock gone
    // later, does not set this off.
    if (IsFirstInQueue() && LacksStock()) onNoAvailableResourceAtInit();
}

void ClientWaitForResource::OnUpdate() {
    if (IsFirstInQueue() && !LacksStock()) onComplete();
}

bool ClientWaitForResource::IsFirstInQueue() const {
    return client->CurrentIndexInQueue() == 0;
}

bool ClientWaitForResource::ResourceStorageIsEmpty() const {
    return kiosk->Storage()->IsEmpty();
}

bool ClientWaitForResource::LacksStock() const {
    // A kiosk that spawns on demand counts as stocked even while its storage is empty.
    return !kiosk->ResourceIsSpawnedOnDemand() && ResourceStorageIsEmpty();
}

ClientGrabResource::ClientGrabResource(Client& client, KioskQueue& kioskQueue, int resourceAmount,
                                       engine::Callback<> onComplete)
    : client(client), kioskQueue(kioskQueue), resourceAmount(resourceAmount), onComplete(std::move(onComplete)) {}

void ClientGrabResource::Initialize(Bot& runner) {
    BotBehaviour::Initialize(runner);
    const auto counter = kioskQueue->Object().GetComponentInParent<ResourceStorage>()->WithdrawInteractable();
    // ClientActions drives only this target, so without it the client would stand at the counter
    // and receive nothing.
    client->SetTargetInteractable(counter);
    client->Inventory()->OnItemAdded().Add(this, &ClientGrabResource::OnGrabbedResource);
    client->Pathfinder()->SetPoint(counter->NavPoint());
}

void ClientGrabResource::OnGrabbedResource() {
    // A full inventory ends the grab early. Wanting 3 with room for 2, the second item leaves 1
    // wanted but no room, so the client goes on with 2.
    if (--resourceAmount > 0 && !client->Inventory()->IsFull()) return;
    // Unhooks before onComplete, so that items added in a later step are not counted here.
    // OnDestroy does the same for a client called away halfway.
    ResetClientDataUsedInBehaviour();
    onComplete();
}

void ClientGrabResource::ResetClientDataUsedInBehaviour() {
    client->SetTargetInteractable({});
    client->Inventory()->OnItemAdded().Remove(this);
}

ClientEat::ClientEat(Client& client, KioskEatZone& kioskEatZone, float delayBeforeEatAnimationStart,
                     float cooldownAfterEaten, engine::Callback<> onComplete)
    : client(client),
      kioskEatZone(kioskEatZone),
      delayBeforeEatAnimationStart(delayBeforeEatAnimationStart),
      cooldownAfterEaten(cooldownAfterEaten),
      onComplete(std::move(onComplete)) {}

void ClientEat::Initialize(Bot& runner) {
    BotBehaviour::Initialize(runner);
    Schedule(delayBeforeEatAnimationStart, &ClientEat::Eat);
    client->Graphics()->CurrentSkin()->onHotdogConsumed = {this, &ClientEat::OnHotdogConsumed};
}

void ClientEat::OnDestroy() {
    DisableChatBubbleEffect();
    client->Graphics()->CurrentSkin()->onHotdogConsumed = {};
    // Drops a step that is still waiting, so a client called away mid-meal does not take a bite or
    // complete afterwards.
    eatTween.Kill();
}

void ClientEat::Schedule(float seconds, void (ClientEat::*step)()) {
    // One tween serves both delays, so at most one step is ever pending.
    eatTween.Kill();
    eatTween = engine::Tweens::DelayedCall(this, seconds, [this, step] { (this->*step)(); }).SetRealTime();
}

// No timer ends the bite: the skin's HotdogConsumed clip event leads to OnHotdogConsumed, which
// schedules the last delay.
void ClientEat::Eat() {
    // Straight to the skin, because a pawn that is carrying refuses every other action.
    constexpr PawnAction Eating = PawnAction::EatingHotdog;
    client->Graphics()->CurrentSkin()->SetAction(Eating, static_cast<int>(Eating));
}

void ClientEat::OnHotdogConsumed() {
    client->Actions()->ExecuteAction(PawnAction::Idle);
    client->ConsumeResources(false);
    Schedule(cooldownAfterEaten, &ClientEat::FinishEating);
}

void ClientEat::FinishEating() {
    DisableChatBubbleEffect();
    onComplete();
}

void ClientEat::UpdateChatBubbleEffect() {
    client->Graphics()->ToggleChatBubble(kioskEatZone->NumberOfStandingClients() > 1);
}

void ClientEat::DisableChatBubbleEffect() {
    client->Graphics()->ToggleChatBubble(false);
}
