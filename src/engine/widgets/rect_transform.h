#pragma once
#include <optional>

#include "engine/widgets/widget.h"

namespace engine {

/// Gives its object a rectangle of its own, held against one side or corner of its parent's. The object's authored
/// position is the offset from there. Moving the object itself, by a tween for one, changes that offset.
class RectTransform final : public Widget {
public:
    static void Describe(Type<RectTransform>& type);

    /// The offset from the anchored place, or from the slot that a `LayoutGroup` has given it.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// The size asked for. Along an axis authored as 0 or less it stretches, and this is added to the parent's size.
    Vec2 SizeDelta() const { return sizeDelta.value_or(size); }
    void SetSizeDelta(Vec2 newSizeDelta);

private:
    friend class widgets::Layout;

    Vec2 SizeWithin(Vec2 room) const;
    /// Takes the object along, so that its offset stays.
    void MoveHome(Vec2 newHome);

    Anchor anchor = Anchor::Center;
    Vec2 size;
    Vec2 home;  ///< The anchored place in the parent. Described, because a copy's position includes it.

    std::optional<Vec2> sizeDelta;
    Handle homeParent;
};

}  // namespace engine
