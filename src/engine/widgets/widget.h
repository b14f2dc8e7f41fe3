#pragma once
#include <cstdint>
#include <utility>

#include "engine/scene/component.h"

namespace engine {

class Canvas;

namespace widgets {
class Layout;
class Painter;
struct Frame;
}  // namespace widgets

/// Base of everything on a canvas (docs/content/interface.md). A widget covers a rectangle centred on its object:
/// that of the object's `RectTransform`, or else one as large as its parent's. Lengths are in canvas units, y up.
class Widget : public Component {
public:
    /// Always up to date: it lays the canvas out first if anything has changed.
    Vec2 Size() const;

    // The canvas calls the rest, on enabled widgets.

    /// The size that it wants its object to have, given the one decided so far.
    virtual Vec2 Measure(Vec2 proposed) { return proposed; }
    /// Its size has been decided.
    virtual void OnPlaced() {}
    /// Changes how its object and all below it are drawn and touched.
    virtual void Affect(widgets::Frame&) const {}
    virtual void Draw(widgets::Painter&) {}
    virtual bool CatchesTouches() const { return false; }

    /// As of the last layout.
    Vec2 PlacedSize() const { return placedSize; }

protected:
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnHierarchyChanged() override;

    void RequestLayout() const;
    /// It may show elsewhere, otherwise or not at all: its canvas's `Revision` moves on.
    void NoteChange() const;

private:
    friend class Canvas;
    friend class widgets::Layout;

    void OnPoseChanged() override { NoteChange(); }
    void OnDrawOffsetChanged() override { NoteChange(); }

    Vec2 placedSize;
    /// Whose revision it last counted in, so that one that it leaves for another hears of it.
    Ref<Canvas> onCanvas;
    /// The revision that its last change gave its canvas.
    mutable std::uint64_t notedAt = 0;
};

/// A side, a corner or the middle of a rectangle.
enum class Anchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 FractionOf(Anchor anchor) {
    return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.f;
}

}  // namespace engine
