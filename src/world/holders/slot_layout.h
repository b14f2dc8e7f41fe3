#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

class ResourceHolderCapacityUpgrade;

/// Where a holder's items lie: one in each row, then the next layer. Its fields are those of the holder that has it.
class SlotLayout {
public:
    template <class Holder>
    static void DescribeSlots(engine::Type<Holder>& type) {
        type.Field("holder", &SlotLayout::holder)
            .Field("rowPositions", &SlotLayout::rowPositions)
            .Field("rowOffset", &SlotLayout::rowOffset)
            .Field("localItemRotation", &SlotLayout::localItemRotation)
            .Check(&SlotLayout::CheckSlots);
    }

    /// In the world.
    engine::Vec3 GetIndexPosition(int index) const;
    /// Euler angles, relative to the items' parent.
    engine::Vec3 LocalItemRotation() const { return localItemRotation; }

protected:
    /// In the world.
    engine::Quat ItemRotation() const;
    void InsertRows(const ResourceHolderCapacityUpgrade& upgrade);

    engine::Ref<engine::SceneObject> holder;  ///< The items' parent.
    bool localRowOffset = false;              ///< `rowOffset` is turned and scaled by each row's anchor.

private:
    void CheckSlots(std::vector<std::string>& problems) const;

    std::vector<engine::Ref<engine::SceneObject>> rowPositions;
    engine::Vec3 rowOffset = engine::Zero;  ///< From one layer to the next.
    engine::Vec3 localItemRotation = engine::Zero;
};
