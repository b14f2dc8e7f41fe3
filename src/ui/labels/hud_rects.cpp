/*
 * Turns the HUD's canvases into lists of screen rectangles, in stages that feed one another. The
 * parts are first boiled down to roles sorted by object, then each canvas's hierarchy is walked
 * into a list with parents ahead of children, the rectangles of the canvases are joined into one
 * list, and that list is sorted into the results. Update keeps the outcome of each stage and
 * redoes what no longer matches, while Fresh runs the same stages on local lists. Places in the
 * lists serve as identities throughout, so their order has to stay the same from one pass to the
 * next.
 */
#include "ui/labels/hud_rects.h"

#include <algorithm>
#include <array>

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"

namespace {

using engine::widgets::PixelRect;

/// Of the screen's area: a HUD element as large is a backdrop, such as a screen's dimming, and nothing to keep clear
/// of.
constexpr float BackdropShare = 0.5f;

std::optional<PixelRect> KeptClear(engine::Widget& widget, const engine::Graphic& graphic,
                                   const engine::widgets::Frame& frame) {
    if (graphic.Alpha() <= 0 || frame.tint.a < engine::widgets::Invisible || frame.Density() <= 0) return {};
    const std::optional<PixelRect> rect = engine::widgets::DrawnRectOf(widget, frame);
    if (!rect) return {};
    const engine::Vec2 screen = engine::Screen::Size(), size = rect->max - rect->min;
    // The area counts whole, even where the rectangle reaches past the screen. On a screen of 1000
    // by 2000 the bound is 1,000,000: a rectangle of 1000 by 1000 is dropped, one of 1000 by 999
    // is kept.
    if (size.x * size.y >= screen.x * screen.y * BackdropShare) return {};
    return rect;
}

std::size_t PartCount(const HudRects::Parts& parts) {
    return parts.givesWay.size() + parts.clearSights.size();
}

const engine::Ref<engine::CanvasGroup>& PartAt(const HudRects::Parts& parts, std::size_t i) {
    // One numbering runs through both lists: with three in givesWay, part 4 is clearSights[1].
    return i < parts.givesWay.size() ? parts.givesWay[i] : parts.clearSights[i - parts.givesWay.size()];
}

bool Inside(const PixelRect& inner, const PixelRect& outer) {
    // Shared edges count as inside, so two equal rectangles lie inside each other; Takes breaks
    // that tie.
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

}  // namespace

void HudRects::RolesOf(const Parts& parts, std::vector<Role>& roles) {
    roles.clear();
    const auto roleOf = [&](const engine::SceneObject& object) -> Role& {
        const auto role = std::ranges::find(roles, &object, &Role::object);
        return role != roles.end() ? *role : roles.emplace_back(Role{.object = &object});
    };
    for (const engine::Ref<engine::SceneObject>& through : parts.seeThrough) {
        if (through) roleOf(*through).seeThrough = true;
    }
    for (std::size_t i = 0; i < PartCount(parts); ++i) {
        const engine::Ref<engine::CanvasGroup>& giving = PartAt(parts, i);
        if (!giving) continue;
        Role& role = roleOf(giving->Object());
        // An object listed twice keeps its lower number, so a place in givesWay wins over one in
        // clearSights.
        if (role.part < 0) role.part = static_cast<int>(i);
    }
    for (const engine::Ref<engine::SceneObject>& hiding : parts.hides) {
        if (hiding) roleOf(*hiding).hides = true;
    }
    // Gather looks roles up by binary search, and Update compares two of these lists, which the
    // order of listing must not upset.
    std::ranges::sort(roles, {}, &Role::object);
}

bool HudRects::Gather(const engine::SceneObject& object, engine::widgets::Frame frame, int parent, int part, bool hides,
                      std::span<const Role> roles, std::vector<Gathered>& gathered, std::size_t& at) {
    // As `engine::widgets::Visit` goes, but for the parts that the world shows through, which count for nothing.
    if (const auto role = std::ranges::lower_bound(roles, &object, {}, &Role::object);
        role != roles.end() && role->object == &object) {
        // Returns before anything is added, so neither the object nor what stands below it has an
        // entry. That is a success, not a mismatch.
        if (role->seeThrough) return true;
        // The lowest number wins, wherever it stands in the hierarchy: part 0 inside part 2 counts
        // as 0, and part 5 inside part 2 stays 2.
        if (role->part >= 0 && (part < 0 || role->part < part)) part = role->part;
        hides = hides || role->hides;
    }
    // Past the end of the list entries are appended, which is how Measure fills an empty one.
    // Otherwise the entry at this place is written over, provided that it belongs to the same
    // object.
    const bool over = at < gathered.size();
    if (!over) {
        gathered.emplace_back();
    } else if (gathered[at].object != &object) {
        return false;
    }
    // Those below it are gathered after it, and may move the list: it is found by its index.
    const std::size_t index = at++;
    Gathered& own = gathered[index];
    own.object = &object;
    own.parent = parent;
    own.part = part;
    own.hides = hides;
    own.drawn.clear();
    // A pass of its own, so that the widgets of this object have all affected the frame before a
    // rectangle is taken with it, whatever the order of the components. The frame is a copy, so
    // siblings don't feel it.
    for (const auto& component : object.Components()) {
        if (const engine::Widget* widget = engine::widgets::AsWidget(component)) widget->Affect(frame);
    }
    for (const auto& component : object.Components()) {
        engine::Widget* widget = engine::widgets::AsWidget(component);
        const auto* graphic = widget ? component->As<engine::Graphic>() : nullptr;
        if (!graphic) continue;
        // Lettering hides nothing: the world shows between its letters, and a counter's change hangs below it for a
        // moment.
        const bool lettering = component->As<engine::Text>() != nullptr;
        if (const std::optional<PixelRect> rect = KeptClear(*widget, *graphic, frame))
            own.drawn.push_back({*rect, part, hides && !lettering});
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::SceneObject& child = object.Child(i);
        if (engine::widgets::BelongsToParent(child) &&
            !Gather(child, frame.Enter(child), static_cast<int>(index), part, hides, roles, gathered, at))
            return false;
    }
    // Gathered over, the same objects end where they ended.
    if (over && gathered[index].end != at) return false;
    gathered[index].end = at;
    return true;
}

void HudRects::Measure(OnCanvas& measured, std::span<const Role> roles) {
    engine::Canvas& canvas = *measured.canvas;
    // Stamped even when the canvas yields no frame: the lists then stay empty, and Update leaves
    // them so until one of the three values differs.
    measured.revision = canvas.Revision();
    measured.fade = canvas.Fade();
    measured.screen = engine::Screen::Size();
    measured.gathered.clear();
    measured.byObject.clear();
    std::size_t at = 0;
    if (const auto frame = engine::widgets::Frame::Of(canvas))
        Gather(canvas.Object(), *frame, -1, -1, false, roles, measured.gathered, at);
    for (std::size_t i = 0; i < measured.gathered.size(); ++i)
        measured.byObject.emplace_back(measured.gathered[i].object, i);
    std::ranges::sort(measured.byObject);
}

std::optional<engine::widgets::Frame> HudRects::FrameAt(const OnCanvas& measured, std::size_t index) {
    std::optional<engine::widgets::Frame> frame = engine::widgets::Frame::Of(*measured.canvas);
    if (!frame) return {};
    // As `Gather` came down to it: each above it affects the frame, then hands it on to the one below.
    std::array<std::size_t, MaxDepth> line;
    std::size_t depth = 0;
    // Climbs by parent, so the line runs from the object up to the canvas's own.
    for (int at = static_cast<int>(index); at >= 0; at = measured.gathered[static_cast<std::size_t>(at)].parent) {
        if (depth == line.size()) return {};
        line[depth++] = static_cast<std::size_t>(at);
    }
    // Goes back down from the top. For a line of object, parent, canvas, the canvas's widgets
    // affect the frame and it enters the parent, then the parent's do and it enters the object.
    // The object's own widgets are left out, because Gather applies them itself. At index 0 the
    // canvas's frame comes back as it is.
    for (std::size_t i = depth - 1; i > 0; --i) {
        const engine::SceneObject& above = *measured.gathered[line[i]].object;
        for (const auto& component : above.Components()) {
            if (const engine::Widget* widget = engine::widgets::AsWidget(component)) widget->Affect(*frame);
        }
        frame = frame->Enter(*measured.gathered[line[i - 1]].object);
    }
    return frame;
}

void HudRects::Remeasure(OnCanvas& measured) {
    engine::Canvas& canvas = *measured.canvas;
    changed.clear();
    // Fade and screen size bear on the whole canvas, so a difference in either leaves no entry
    // worth keeping.
    if (measured.fade != canvas.Fade() || measured.screen != engine::Screen::Size() ||
        !canvas.ChangedSince(measured.revision, changed))
        return Measure(measured, roles);
    again.clear();
    for (const engine::SceneObject* object : changed) {
        // One that is not gathered shows nothing, nor does what stands below it.
        const auto found = std::ranges::lower_bound(measured.byObject, object, {}, &ByObject::first);
        if (found != measured.byObject.end() && found->first == object) again.push_back(found->second);
    }
    // Parents come before what stands below them in the list, so in rising order the topmost
    // changed object is gathered first, and entries further down read a parent that is already up
    // to date.
    std::ranges::sort(again);
    // What stands below one that is gathered again is gathered with it.
    std::size_t done = 0;
    for (const std::size_t index : again) {
        // With 3, 5 and 9 to do, and entry 3 ending at 7, gathering 3 covers 3 to 6. So 5 is
        // skipped, as a second 3 would be, and 9 is next.
        if (index < done) continue;
        const Gathered& one = measured.gathered[index];
        const Gathered* above = one.parent >= 0 ? &measured.gathered[static_cast<std::size_t>(one.parent)] : nullptr;
        const std::optional<engine::widgets::Frame> frame = FrameAt(measured, index);
        std::size_t at = index;
        // The parent's stored part and hides already include what it inherited, so one step up is
        // enough. A failed Gather may have written over some entries, hence the full measuring.
        if (!frame || !Gather(*one.object, *frame, one.parent, above ? above->part : -1, above && above->hides, roles,
                              measured.gathered, at))
            return Measure(measured, roles);
        done = at;
    }
    measured.revision = canvas.Revision();
}

void HudRects::Flatten(std::span<const OnCanvas> canvases, std::vector<Drawn>& all) {
    all.clear();
    for (const OnCanvas& canvas : canvases) {
        for (const Gathered& one : canvas.gathered) all.insert(all.end(), one.drawn.begin(), one.drawn.end());
    }
}

bool HudRects::Takes(std::span<const Drawn> all, std::size_t outer, std::size_t inner) {
    // Of two equal rectangles the first stays.
    const PixelRect &in = all[inner].rect, &around = all[outer].rect;
    // If 2 and 5 are equal, 2 takes 5 but 5 doesn't take 2. Without the order of indices each
    // would take the other, and both would drop out of the outline.
    return outer != inner && Inside(in, around) && (outer < inner || around != in);
}

int HudRects::Within(std::span<const Drawn> all, std::size_t index) {
    for (std::size_t other = 0; other < all.size(); ++other) {
        // The first one found will do, even if it lies within a third: Sort asks whether there is
        // one, not which.
        if (Takes(all, other, index)) return static_cast<int>(other);
    }
    return -1;
}

void HudRects::Combine(std::span<const Drawn> all, const Parts& parts, std::vector<int>& within, Rects& rects) {
    within.resize(all.size());
    // Compares each rectangle with the others, so the cost grows with the square of their number;
    // Recombine exists to avoid this.
    for (std::size_t i = 0; i < all.size(); ++i) within[i] = Within(all, i);
    Sort(all, within, parts, rects);
}

void HudRects::Sort(std::span<const Drawn> all, std::span<const int> within, const Parts& parts, Rects& rects) {
    rects.firm.clear();
    rects.outline.clear();
    rects.hiding.clear();
    rects.givingWay.assign(PartCount(parts), std::nullopt);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Drawn& drawn = all[i];
        if (within[i] < 0) rects.outline.push_back(drawn.rect);
        if (drawn.hides) rects.hiding.push_back(drawn.rect);
        // With two in givesWay and one in clearSights, part 1 is left out of firm, while part 2
        // goes both into firm and into givingWay[2].
        if (drawn.part < 0 || static_cast<std::size_t>(drawn.part) >= parts.givesWay.size())
            rects.firm.push_back(drawn.rect);
        if (drawn.part < 0) continue;
        std::optional<PixelRect>& round = rects.givingWay[static_cast<std::size_t>(drawn.part)];
        // Grows to the box round the part's rectangles. A part that draws nothing keeps its empty
        // slot, so the numbering holds.
        if (round) {
            round->Encapsulate(drawn.rect);
        } else {
            round = drawn.rect;
        }
    }
}

void HudRects::Recombine(const Parts& parts) {
    // Where the rectangles stand at the same places in the list, whether one lies within another depends on those
    // two alone: a pulsing button moves its own few, and the rest keep what they lay within.
    if (flat.size() != all.size()) {
        std::swap(all, flat);
        return Combine(all, parts, within, rects);
    }
    moved.clear();
    hasMoved.assign(all.size(), false);
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Until the swap below, flat holds the new rectangles and all the old ones. Just the
        // rectangles are compared: a changed part or hides needs no new search, and Sort picks it
        // up.
        if (flat[i].rect != all[i].rect) {
            moved.push_back(i);
            hasMoved[i] = true;
        }
    }
    std::swap(all, flat);
    for (std::size_t i = 0; i < all.size(); ++i) {
        int& outer = within[i];
        if (hasMoved[i] || (outer >= 0 && hasMoved[static_cast<std::size_t>(outer)])) {
            outer = Within(all, i);
            continue;
        }
        if (outer >= 0) continue;
        // Neither this one nor the others that stayed put took it in before, so only a moved one
        // can do so now.
        const auto around = std::ranges::find_if(moved, [&](std::size_t other) { return Takes(all, other, i); });
        if (around != moved.end()) outer = static_cast<int>(*around);
    }
    Sort(all, within, parts, rects);
}

const HudRects::Rects& HudRects::Update(std::span<engine::Canvas* const> screens, const Parts& parts) {
    RolesOf(parts, given);
    // Parts and hides are stored in the gathered entries, so other roles make the kept canvases
    // useless, even where their revisions agree.
    if (given != roles) {
        std::swap(roles, given);
        canvases.clear();
    }
    // The HUD mostly stands still: most frames each canvas finds itself as it was, and nothing is measured again.
    next.clear();
    for (engine::Canvas* canvas : screens) {
        const auto kept = std::ranges::find(canvases, engine::Ref<engine::Canvas>(*canvas), &OnCanvas::canvas);
        if (kept == canvases.end()) {
            Measure(next.emplace_back(OnCanvas{.canvas = *canvas}), roles);
            continue;
        }
        if (kept->revision != canvas->Revision() || kept->fade != canvas->Fade() ||
            kept->screen != engine::Screen::Size())
            Remeasure(*kept);
        // The new list follows the order of screens, and a canvas that is no longer among them is
        // dropped with the old list.
        next.push_back(std::move(*kept));
    }
    std::swap(canvases, next);
    // Sorted out again only when it has other rectangles to sort, or other parts to sort them into.
    Flatten(canvases, flat);
    const std::pair counts(parts.givesWay.size(), parts.clearSights.size());
    // Checked apart from the rectangles, since the counts set the size of givingWay and the bound
    // between its two kinds even when the list is the same.
    if (counts != partCounts) {
        std::swap(all, flat);
        partCounts = counts;
        Combine(all, parts, within, rects);
    } else if (flat != all) {
        Recombine(parts);
    }
    return rects;
}

HudRects::Rects HudRects::Fresh(std::span<engine::Canvas* const> screens, const Parts& parts) {
    std::vector<Role> roles;
    RolesOf(parts, roles);
    std::vector<OnCanvas> measured;
    for (engine::Canvas* canvas : screens) Measure(measured.emplace_back(OnCanvas{.canvas = *canvas}), roles);
    std::vector<Drawn> all;
    Flatten(measured, all);
    Rects rects;
    std::vector<int> within;
    Combine(all, parts, within, rects);
    return rects;
}

// Leaves a state that agrees with itself: no rectangles, no parts and empty results. The working
// lists aren't touched, as they are emptied or refilled before they are read.
void HudRects::Clear() {
    roles.clear();
    canvases.clear();
    all.clear();
    within.clear();
    partCounts = {};
    rects = {};
}
