/*
 * Turns an item's index into a world position by filling one slot at each row anchor before
 * starting the next layer, and lets a capacity upgrade add anchors at either end of the row list.
 */
#include "world/holders/slot_layout.h"

#include "world/holders/holder_upgrade.h"

engine::Vec3 SlotLayout::GetIndexPosition(int index) const {
    if (rowPositions.empty()) throw std::logic_error("a holder has no rows to put its items in");

    // With 3 rows, index 7 gives row 7 % 3 = 1 and layer 7 / 3 = 2. The index must not be
    // negative.
    const int rows = static_cast<int>(rowPositions.size());
    const engine::SceneObject& anchor = *rowPositions[static_cast<std::size_t>(index % rows)];
    const int layer = index / rows;
    const engine::Vec3 offset = rowOffset * static_cast<float>(layer);
    return localRowOffset ? anchor.TransformPoint(offset) : anchor.Position() + offset;
}

engine::Quat SlotLayout::ItemRotation() const {
    return holder->Rotation() * engine::Euler(localItemRotation);
}

void SlotLayout::InsertRows(const ResourceHolderCapacityUpgrade& upgrade) {
    // Anchors inserted in front shift the old ones, so an index maps to another anchor afterwards.
    const auto at = upgrade.RowTransformInsertAt() == InsertAtType::Front ? rowPositions.begin() : rowPositions.end();
    rowPositions.insert(at, upgrade.RowTransforms().begin(), upgrade.RowTransforms().end());
}

void SlotLayout::CheckSlots(std::vector<std::string>& problems) const {
    if (!holder) problems.push_back("it has no \"holder\" for its items");
    if (rowPositions.empty()) problems.push_back("it needs at least one of \"rowPositions\"");
}
