#pragma once
#include "pawns/bots/bot.h"

class CarPitStop;
class IInteractable;
class Kiosk;
class KioskEatZone;
class KioskQueue;

/// The owner of a car that comes for service. It gets out and starts the order. Until it is called back it then queues,
/// buys and eats at its zone's kiosk, round after round, or stands at the zone's wait point if there is no kiosk.
class Client : public Bot {
public:
    static constexpr int NotInQueue = -1;

    static void Describe(engine::Type<Client>& type);

    /// Its car stands in the bay.
    void Arrived(CarPitStop& carPitStop);
    /// Its car is about to call it back in.
    void OnCarServiceEnded();
    /// A VIP never goes to a kiosk.
    bool IsVIP() const;

    /// The front is 0.
    int CurrentIndexInQueue() const { return currentIndexInQueue; }
    void SetCurrentIndexInQueue(int index);
    /// The queue has given it its place.
    void OnKioskQueueUpdated();

    /// The only thing that it will touch. Empty unless it is buying.
    engine::Ref<IInteractable> TargetInteractable() const { return targetInteractable; }
    void SetTargetInteractable(engine::Ref<IInteractable> target) { targetInteractable = target; }

    /// Eats the top item at once or, with `animate`, has all of them fly into it.
    void ConsumeResources(bool animate);

private:
    void SetupKioskData();
    void ResetKioskData();
    void OnCarExit();
    void OnCarServiceBegan();
    void CheckNewKiosk();

    void SwitchToWalkToWaitPointBehaviour();
    void SwitchToWalkToQueueBehaviour();
    void SwitchToWalkToPositionInQueueBehaviour();
    void SwitchToWaitForResourceBehaviour();
    void SwitchToGrabResourceBehaviour();
    void SwitchToWalkToEatZoneBehaviour();
    void SwitchToEatBehaviour();

    void WalkTo(engine::Vec3 target, void (Client::*onArrived)());
    void Face(const engine::Component& target);

    // In seconds of real time.
    engine::Vec2 eatingDurationRange{0, 1};  ///< From reaching the table to the first bite.
    engine::Vec2 cooldownAfterEatenRange{0, 1};

    engine::Ref<CarPitStop> clientsCarPitStop;
    bool chillAtKiosk = false;
    engine::Ref<Kiosk> kiosk;
    engine::Ref<KioskQueue> kioskQueue;
    engine::Ref<KioskEatZone> kioskEatZone;
    int currentIndexInQueue = NotInQueue;
    int previousIndexInQueue = NotInQueue;
    engine::Ref<IInteractable> targetInteractable;
};
