#pragma once
#include "engine/motion/tween.h"
#include "pawns/bots/bot_behaviour.h"

class Client;
class Kiosk;
class KioskEatZone;
class KioskQueue;

/// Stands in the queue, for as long as it takes to be at the front with something to buy.
class ClientWaitForResource : public BotBehaviour {
public:
    /// `onComplete` is called every frame from then on, so it should replace the behaviour.
    ClientWaitForResource(Client& client, Kiosk& kiosk, engine::Callback<> onNoAvailableResourceAtInit,
                          engine::Callback<> onComplete);

    void Initialize(Bot& runner) override;
    void OnUpdate() override;

private:
    bool IsFirstInQueue() const;
    bool ResourceStorageIsEmpty() const;
    bool LacksStock() const;

    engine::Ref<Client> client;
    engine::Ref<Kiosk> kiosk;
    engine::Callback<> onNoAvailableResourceAtInit;
    engine::Callback<> onComplete;
};

/// Steps up to the storage that the queue hangs under, and takes from it.
class ClientGrabResource : public BotBehaviour {
public:
    ClientGrabResource(Client& client, KioskQueue& kioskQueue, int resourceAmount, engine::Callback<> onComplete);

    void Initialize(Bot& runner) override;
    void OnDestroy() override { ResetClientDataUsedInBehaviour(); }

private:
    void OnGrabbedResource();
    void ResetClientDataUsedInBehaviour();

    engine::Ref<Client> client;
    engine::Ref<KioskQueue> kioskQueue;
    int resourceAmount;  ///< Still wanted.
    engine::Callback<> onComplete;
};

/// Lingers, eats what it holds, and lingers again, chatting while it has company. The delays are in real time.
class ClientEat : public BotBehaviour {
public:
    ClientEat(Client& client, KioskEatZone& kioskEatZone, float delayBeforeEatAnimationStart, float cooldownAfterEaten,
              engine::Callback<> onComplete);

    void Initialize(Bot& runner) override;
    void OnUpdate() override { UpdateChatBubbleEffect(); }
    void OnDestroy() override;

private:
    void Schedule(float seconds, void (ClientEat::*step)());
    void Eat();
    void OnHotdogConsumed();
    void FinishEating();
    void UpdateChatBubbleEffect();
    void DisableChatBubbleEffect();

    engine::Ref<Client> client;
    engine::Ref<KioskEatZone> kioskEatZone;
    float delayBeforeEatAnimationStart;
    float cooldownAfterEaten;
    engine::Callback<> onComplete;
    engine::Tween eatTween;
};
