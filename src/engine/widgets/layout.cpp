/*
 * Works out sizes from the top down: an object is measured against its parent's room, then placed,
 * and placing it measures and places its children in turn. Children that an enabled `LayoutGroup`
 * arranges are passed over here; the group calls back into `Measure` and `Place` from its own
 * `OnPlaced`.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/draw/frame.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"

namespace engine::widgets {

Vec2 Layout::Measure(const SceneObject& object, Vec2 room) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) return room;
    Vec2 size = rect->SizeWithin(room);
    for (const auto& component : object.Components()) {
        // Each widget gets the size that the one before it returned, so the order of the
        // components counts.
        if (Widget* widget = AsWidget(component)) size = widget->Measure(size);
    }
    return size;
}

void Layout::Place(const SceneObject& object, Vec2 size, Vec2 home) {
    if (const Ref<RectTransform> rect = object.GetComponent<RectTransform>()) rect->MoveHome(home);
    Resize(object, size);
}

void Layout::Resize(const SceneObject& object, Vec2 size) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!BelongsToParent(child) || LayoutGroup::Arranges(child)) continue;
        const Ref<RectTransform> rect = child.GetComponent<RectTransform>();
        const Vec2 childSize = Measure(child, size);
        // The home is measured from centre to centre. In a parent 100 wide, a child of 20 with
        // fraction 1 gets 0.5 * 80 = 40, so its right edge meets the parent's at 50.
        Place(child, childSize, (FractionOf(rect ? rect->anchor : Anchor::Center) - 0.5f) * (size - childSize));
    }
    for (const Ref<Widget>& widget : object.GetComponents<Widget>()) {
        // A disabled widget learns its size too, but is not told.
        widget->placedSize = size;
        if (widget->IsEnabled()) widget->OnPlaced();
    }
}

Vec2 Layout::Estimate(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent || object.GetComponent<Canvas>()) return Measure(object, {});
    const Ref<Widget> around = parent->GetComponent<Widget>();
    return Measure(object, around ? around->Size() : Estimate(*parent));
}

}  // namespace engine::widgets
