/*
 * Keeps one number, the offset, and moves the content to match. A drag sets it from the place the
 * finger holds and tracks a velocity; after release, each late frame either draws it to a resting
 * offset or lets it coast. `SnapList` reuses this by overriding the limits and the resting offset,
 * so that it always heads for the selected panel.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/widgets/rect_transform.h"

namespace engine {
namespace {

constexpr float Friction = 3;  ///< Per second, as are the next two.
constexpr float SettleRate = 14;
constexpr float VelocityMemory = 20;      ///< How quickly a held finger forgets how fast it was.
constexpr float OverscrollShare = 0.35f;  ///< How much of a pull past the end it follows.
constexpr float FlingSeconds = 0.2f;      ///< How far ahead a snapping list looks for the panel to stop at.

// What remains after this frame. The factors of successive frames multiply, so the outcome hardly
// depends on the frame rate.
float Decay(float rate) {
    return std::exp(-rate * Time::RealDelta());
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .State("offset", &ScrollView::offset)
        .Action("ScrollToStart", &ScrollView::ScrollToStart);
}

// Content of 500 in a view of 300 scrolls from 0 to 200; content that fits gives 0 to 0.
Vec2 ScrollView::Limits() const {
    const Vec2 excess = glm::max(content->Size() - Size(), 0.f);
    return {0, horizontal ? excess.x : excess.y};
}

std::optional<float> ScrollView::RestingOffset() const {
    const Vec2 limits = Limits();
    const float inside = Clamp(offset, limits.x, limits.y);
    return inside != offset ? std::optional(inside) : std::nullopt;
}

void ScrollView::JumpTo(float newOffset) {
    velocity = 0;
    MoveTo(newOffset);
}

void ScrollView::MoveTo(float newOffset) {
    offset = newOffset;
    const Vec2 position = content->AnchoredPosition();
    // Content moves against the offset: to the left, or upward, where y grows.
    content->SetAnchoredPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

void ScrollView::OnDrag(Vec2 point) {
    if (!grab) return;
    const Vec2 limits = Limits();
    const float pulled = *grab - Onward(point);
    // Within the limits this is `pulled` itself. With a limit of 200, a pull to 300 shows as 235.
    const float followed = Lerp(Clamp(pulled, limits.x, limits.y), pulled, OverscrollShare);
    // A frame without time would divide by zero, so it leaves the velocity alone.
    if (Time::RealDelta() > 0)
        velocity = Lerp((followed - offset) / Time::RealDelta(), velocity, Decay(VelocityMemory));
    MoveTo(followed);
}

void ScrollView::OnLateFrame() {
    if (grab) return;
    if (const std::optional<float> rest = RestingOffset()) {
        // `JumpTo` also drops the velocity, so a fling that passes the end does not carry on.
        JumpTo(Lerp(*rest, offset, Decay(SettleRate)));
    } else if (std::abs(velocity) > 1) {
        MoveTo(offset + velocity * Time::RealDelta());
        velocity *= Decay(Friction);
    }
}

void SnapList::Describe(Type<SnapList>& type) {
    type.Base<ScrollView>()
        .Field("onPanelCentered", &SnapList::onPanelCentered)
        .State("centered", &SnapList::centered)
        .Action("GoTo", &SnapList::GoTo)
        .Action("GoToNext", &SnapList::GoToNext)
        .Action("GoToPrevious", &SnapList::GoToPrevious);
}

int SnapList::PanelCount() const {
    return content->Object().ChildCount();
}

float SnapList::OffsetOf(int panel) const {
    if (panel >= PanelCount()) return 0;
    const Vec2 overhang = (content->Size() - Size()) / 2.f;
    // Panel positions count from the content's centre, and the overhang shifts them to its start.
    // With content of 900 in a view of 300, panels at -300, 0 and 300 get offsets 0, 300 and 600.
    return Onward(Vec2(content->Object().Child(panel).LocalPosition())) + Onward({overhang.x, -overhang.y});
}

Vec2 SnapList::Limits() const {
    return {OffsetOf(0), OffsetOf(std::max(0, PanelCount() - 1))};
}

int SnapList::PanelNearest(float anOffset) const {
    int nearest = 0;
    for (int panel = 1; panel < PanelCount(); ++panel) {
        if (std::abs(OffsetOf(panel) - anOffset) < std::abs(OffsetOf(nearest) - anOffset)) nearest = panel;
    }
    return nearest;
}

void SnapList::GoTo(int panel) {
    // The outer `max` comes last, so that an empty list selects 0 and not -1.
    selected = std::max(0, std::min(panel, PanelCount() - 1));
}

void SnapList::StartAt(int panel) {
    GoTo(panel);
    // Set beforehand, so that the next late frame does not take this for a change.
    centered = selected;
    JumpTo(OffsetOf(selected));
    ApplyEffects();
}

void SnapList::OnEndDrag() {
    ScrollView::OnEndDrag();
    // At offset 100 and a velocity of 1000, it picks the panel nearest to 300.
    GoTo(PanelNearest(offset + velocity * FlingSeconds));
}

void SnapList::OnLateFrame() {
    ScrollView::OnLateFrame();
    ApplyEffects();
    const int nearest = PanelNearest(offset);
    // This runs while a finger holds the list too, so `centered` may change before `selected`
    // does.
    if (std::exchange(centered, nearest) != nearest) onPanelCentered.Raise(centered, selected);
}

void SnapList::ApplyEffects() const {
    const float pitch = PanelCount() > 1 ? OffsetOf(1) - OffsetOf(0) : 0;
    for (int panel = 0; panel < PanelCount(); ++panel) {
        // The step between the first two panels serves for all. With a pitch of 300, a panel 150
        // away gets 0.5.
        const float distance = InverseLerp(0, pitch, std::abs(OffsetOf(panel) - offset));
        for (const auto& effect : content->Object().Child(panel).GetComponents<SnapEffect>()) effect->Follow(distance);
    }
}

void SnapEffect::Describe(Type<SnapEffect>& type) {
    type.Field("centeredValue", &SnapEffect::centeredValue).Field("asideValue", &SnapEffect::asideValue);
}

}  // namespace engine
