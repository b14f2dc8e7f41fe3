/*
 * Arranges children in lines, in two passes. While being measured, a group that hugs adds up its
 * children to find its own length or depth. Once placed, it measures them again in the room it
 * really got, shares out what is left in each line, and hands each child its size and home through
 * `Layout::Place`. The arithmetic is written for `Along` and `Across`, so that rows and columns
 * share it.
 */
#include "engine/widgets/layout_group.h"

#include "engine/data/type.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("direction", &LayoutGroup::direction)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("perLine", &LayoutGroup::perLine)
        .Field("hug", &LayoutGroup::hug);
}

// `Layout::Resize` skips the children for which this is true, and `MeasureLines` takes just those,
// so a child is not placed by both. The child must have a parent.
bool LayoutGroup::Arranges(const SceneObject& child) {
    const Ref<LayoutGroup> group = child.Parent()->GetComponent<LayoutGroup>();
    if (!group || !group->IsEnabled() || !child.GetComponent<RectTransform>()) return false;
    const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
    return !element || !element->Ignored();
}

std::vector<LayoutGroup::Line> LayoutGroup::MeasureLines(Vec2 room) const {
    // Along the line nothing stretches: it would take the room of all its neighbours.
    room[Along()] = 0;
    std::vector<Line> lines;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& child = Object().Child(i);
        if (!widgets::BelongsToParent(child) || !Arranges(child)) continue;
        // With `perLine` 3, seven children make lines of 3, 3 and 1. With 0 the size of a started
        // line never matches, so all stay in one.
        if (lines.empty() || std::ssize(lines.back()) == perLine) lines.emplace_back();
        const Ref<LayoutElement> element = child.GetComponent<LayoutElement>();
        lines.back().push_back({&child, widgets::Layout::Measure(child, room), element ? element->Flexible() : 0});
    }
    return lines;
}

Vec2 LayoutGroup::ExtentOf(const Line& line) const {
    Vec2 extent;
    for (const Slot& slot : line) {
        // Spacing goes between slots, not before the first: three of 20 with a spacing of 5 take
        // 70.
        extent[Along()] += slot.size[Along()] + (&slot == &line.front() ? 0 : spacing);
        extent[Across()] = std::max(extent[Across()], slot.size[Across()]);
    }
    return extent;
}

Vec2 LayoutGroup::ExtentOf(const std::vector<Line>& lines) const {
    Vec2 extent;
    for (const Line& line : lines) {
        const Vec2 lineExtent = ExtentOf(line);
        extent[Along()] = std::max(extent[Along()], lineExtent[Along()]);
        extent[Across()] += lineExtent[Across()] + (&line == &lines.front() ? 0 : spacing);
    }
    return extent;
}

// Slots grow in proportion to `flexible`, and those with 0 keep their size. With 30 to spare and
// shares of 1 and 2, they gain 10 and 20. A line that is already too long is not shrunk.
void LayoutGroup::ShareSpareRoom(Line& line, float room) const {
    float shares = 0;
    for (const Slot& slot : line) shares += slot.flexible;
    const float spare = room - ExtentOf(line)[Along()];
    if (shares <= 0 || spare <= 0) return;
    for (Slot& slot : line) slot.size[Along()] += spare * slot.flexible / shares;
}

Vec2 LayoutGroup::Measure(Vec2 proposed) {
    if (!hug) return proposed;
    // A single line hugs along itself; a grid hugs across its lines, and keeps the proposed length
    // along them. The other axis passes through unchanged.
    const int axis = perLine > 0 ? Across() : Along();
    proposed[axis] = ExtentOf(MeasureLines(proposed - 2.f * padding))[axis] + 2 * padding[axis];
    return proposed;
}

void LayoutGroup::OnPlaced() {
    const Vec2 room = PlacedSize() - 2.f * padding;
    std::vector<Line> lines = MeasureLines(room);
    for (Line& line : lines) ShareSpareRoom(line, room[Along()]);

    // In reading order: from the top left, with y downward.
    const Vec2 lean{FractionOf(align).x, 1 - FractionOf(align).y};
    // The pen starts at the top left of the whole block. Its place along the line is set afresh
    // for each line below, so a short last line is aligned by itself.
    Vec2 pen = (room - ExtentOf(lines)) * lean;
    for (const Line& line : lines) {
        const Vec2 extent = ExtentOf(line);
        pen[Along()] = (room - extent)[Along()] * lean[Along()];
        for (const Slot& slot : line) {
            // From the room's top left corner to its centre, where homes are measured from. In a
            // room 100 wide, a slot of 20 at pen 0 is centred at 0 + 10 - 50 = -40. Padding is the
            // same on both sides, so the room and the group share that centre.
            Vec2 center = pen + slot.size / 2.f - room / 2.f;
            center[Across()] += (extent - slot.size)[Across()] * lean[Across()];
            // The pen counts y downward and homes count it upward, hence the minus.
            widgets::Layout::Place(*slot.child, slot.size, {center.x, -center.y});
            pen[Along()] += slot.size[Along()] + spacing;
        }
        pen[Across()] += extent[Across()] + spacing;
    }
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("minWidth", &LayoutElement::minWidth)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignored", &LayoutElement::ignored);
}

void LayoutElement::SetMinWidth(float width) {
    minWidth = width;
    // The new width takes effect when `Layout::Measure` next runs over this object's widgets.
    RequestLayout();
}

}  // namespace engine
