#pragma once
#include "world/holders/resource_storage.h"

class GenericLoadingUI;

/// A storage that works on one item at a time: it takes it in at the deposit zone, fills its ring, and offers the
/// result at the withdraw zone. Only one of the two zones is open at a time. Nothing of it is saved.
class ProcessingStation : public ResourceStorage {
public:
    static void Describe(engine::Type<ProcessingStation>& type);

    bool IsMachine() const override { return true; }

protected:
    /// Seconds of game time before the ring fills, and again after it.
    static constexpr float SettleTime = 0.5f;

    void OnCreate() override;
    void OnAdd(ResourcePickup& item) override;
    void OnTake(ResourcePickup& item) override;

    virtual engine::Routine Process(Item item) = 0;

    /// Shows the ring, closes the deposit zone, and locks the item once it has landed.
    engine::Routine Receive(Item item);
    engine::Routine FillRing(float seconds);
    void OpenDeposit(bool open);
    void OpenWithdraw(bool open);

private:
    engine::Ref<GenericLoadingUI> timeUI;
};
