#pragma once
#include "world/holders/resource_holder.h"
#include "world/holders/slot_layout.h"

/// A pile on the ground, whose items pawns pick up by walking over them.
class ResourceStacker : public ResourceHolder, public SlotLayout {
public:
    static void Describe(engine::Type<ResourceStacker>& type);

    /// Whatever an item was doing, it can be picked up afterwards unless it is locked.
    void OnRefresh(bool force) override;

protected:
    void OnAdd(ResourcePickup& item) override;
    void OnTake(ResourcePickup& item) override;
    void SetCapacityUpgradeRows(const ResourceHolderCapacityUpgrade& upgrade) override { InsertRows(upgrade); }

private:
    void SnapIntoSlots();
    void SlideIntoSlots();
    engine::Routine FlyIntoSlots(float interval);
    engine::Routine RefreshAfter(engine::Wait wait);
    void Adopt(ResourcePickup& item);

    /// Seconds of game time from an arrival to the tidying up, so that a whole payout is laid out once.
    float delayAddStacker = 5;
    /// When set, items are tidied one by one, this many seconds of real time apart.
    std::optional<float> delayIntervalRefreshResources;

    engine::RoutineHandle delayedRefresh;
    engine::RoutineHandle delayedRefreshInterval;
};
