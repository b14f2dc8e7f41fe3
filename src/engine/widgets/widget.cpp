/*
 * Ties a widget to the canvas above it: changes in the world or hierarchy invalidate that canvas's
 * layout, and asking for a size brings it up to date first.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"

namespace engine {

Vec2 Widget::Size() const {
    const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>();
    // No canvas will place the widget in these cases, so `placedSize` could be stale.
    if (!canvas || !Object().IsActive()) return widgets::Layout::Estimate(Object());
    canvas->UpdateLayout();
    return placedSize;
}

void Widget::OnEnterWorld() {
    onCanvas = Object().GetComponentInParent<Canvas>();
    RequestLayout();
}

void Widget::OnLeaveWorld() {
    RequestLayout();
    onCanvas = {};
}

void Widget::OnHierarchyChanged() {
    const Ref<Canvas> left = std::exchange(onCanvas, Object().GetComponentInParent<Canvas>());
    // `RequestLayout` reaches only the new canvas, so the old one has to be told here.
    if (left && left != onCanvas) left->InvalidateLayout();
    RequestLayout();
}

void Widget::RequestLayout() const {
    if (const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>()) canvas->InvalidateLayout();
}

void Widget::NoteChange() const {
    if (const Ref<Canvas> canvas = Object().GetComponentInParent<Canvas>()) canvas->CountChangeOf(*this);
}

}  // namespace engine
