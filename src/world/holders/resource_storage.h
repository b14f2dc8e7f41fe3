#pragma once
#include "world/holders/resource_holder.h"
#include "world/holders/slot_layout.h"

class ResourceStorageInteractable;

/// A shelf. Its items cannot be touched: pawns exchange them through its deposit and withdraw zones.
class ResourceStorage : public ResourceHolder, public SlotLayout {
public:
    static void Describe(engine::Type<ResourceStorage>& type);

    /// Either may be empty.
    engine::Ref<ResourceStorageInteractable> DepositInteractable() const { return depositInteractable; }
    engine::Ref<ResourceStorageInteractable> WithdrawInteractable() const { return withdrawInteractable; }
    bool AllowMechanics() const { return allowedMechanics; }
    /// A machine works on whatever it is given, rather than keeping it.
    virtual bool IsMachine() const { return false; }

    /// The slot that the next item will get: in the world, and in this object's space.
    engine::Vec3 GetNextPosition() const { return GetIndexPosition(Count()); }
    engine::Vec3 GetNextLocalPosition() const { return Object().InverseTransformPoint(GetNextPosition()); }

    /// Leaves locked items alone, since they are still on their way in.
    void OnRefresh(bool force) override;

protected:
    void OnCreate() override;
    void OnAdd(ResourcePickup& item) override;
    void OnTake(ResourcePickup& item) override;
    void SetCapacityUpgradeRows(const ResourceHolderCapacityUpgrade& upgrade) override { InsertRows(upgrade); }

private:
    engine::Ref<ResourceStorageInteractable> depositInteractable;
    engine::Ref<ResourceStorageInteractable> withdrawInteractable;
    bool allowedMechanics = true;
};
