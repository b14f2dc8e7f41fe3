#pragma once
#include <optional>

#include "engine/widgets/pointer.h"

namespace engine {

class RectTransform;

/// Lets a finger drag and fling `content`, a child anchored at the top (or the left). Runs on real time.
/// Put a `Mask` beside it to hide what sticks out.
class ScrollView : public Widget, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// At once: to the top, or the left end.
    void ScrollToStart() { JumpTo(Limits().x); }

protected:
    void OnLateFrame() override;
    void OnDisable() override { grab.reset(); }
    void OnEndDrag() override { grab.reset(); }

    /// The least and the greatest offset at rest.
    virtual Vec2 Limits() const;
    /// The offset that it is drawn toward once let go; none while it may coast.
    virtual std::optional<float> RestingOffset() const;

    /// The part of a vector that points from the start of the content to its end.
    float Onward(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
    void JumpTo(float newOffset);

    Ref<RectTransform> content;
    float offset = 0;    ///< How far it is scrolled from the start.
    float velocity = 0;  ///< Of the offset.

private:
    bool CatchesTouches() const override { return true; }
    void OnBeginDrag(Vec2 point) override { grab = offset + Onward(point); }
    void OnDrag(Vec2 point) override;

    void MoveTo(float newOffset);

    bool horizontal = false;

    std::optional<float> grab;  ///< The place in the content that the finger holds.
};

/// A scroll view that comes to rest with one of its content's children, a panel, in the middle.
class SnapList final : public ScrollView {
public:
    static void Describe(Type<SnapList>& type);

    /// Puts that panel in the middle at once, and raises nothing.
    void StartAt(int panel);
    void GoTo(int panel);
    void GoToNext() { GoTo(selected + 1); }
    void GoToPrevious() { GoTo(selected - 1); }

    /// Another panel is now nearest to the middle: its index, and that of the panel which the list is bound for.
    Event<int, int> onPanelCentered;

private:
    void OnLateFrame() override;
    void OnEndDrag() override;
    Vec2 Limits() const override;
    std::optional<float> RestingOffset() const override { return OffsetOf(selected); }

    int PanelCount() const;
    float OffsetOf(int panel) const;
    int PanelNearest(float anOffset) const;
    void ApplyEffects() const;

    int centered = 0;
    int selected = 0;
};

/// On a panel of a `SnapList`: changes its look with its distance from the middle.
class SnapEffect : public Component {
public:
    static void Describe(Type<SnapEffect>& type);

    /// `distance` is 0 in the middle, and 1 from a panel's length away.
    void Follow(float distance) { Apply(Lerp(centeredValue, asideValue, distance)); }

protected:
    virtual void Apply(float value) = 0;

private:
    float centeredValue = 1;
    float asideValue = 0.5f;
};

}  // namespace engine
