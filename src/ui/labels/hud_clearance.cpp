#include "ui/labels/hud_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/text.h"
#include "pawns/pawn_body.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/labels/world_label.h"
#include "world/construction/interactable_marker.h"

namespace {

using engine::widgets::PixelRect;

/// Of the screen's area: a HUD element as large is a backdrop, such as a screen's dimming, and nothing to keep clear
/// of.
constexpr float BackdropShare = 0.5f;

/// How far, as a share of its own rectangle's size, what stands on a canvas in the world may reach beyond it.
constexpr float Overhang = 0.5f;

/// World units across the shoulders.
constexpr float PlayerWidth = 3;

/// Seen through the game's camera, like the HUD. A preview's canvases have cameras of their own.
bool InWorld(const engine::Canvas& canvas) {
    return canvas.GetSpace() != engine::Canvas::Space::Screen && canvas.WorldCamera() == engine::Camera::Main();
}

bool AnyOverlaps(const std::vector<PixelRect>& rects, const PixelRect& rect) {
    return std::ranges::any_of(rects, [&](const PixelRect& other) { return other.Overlaps(rect); });
}

PixelRect Moved(PixelRect rect, engine::Vec2 by) {
    return {rect.min + by, rect.max + by};
}

PixelRect Grown(PixelRect rect, float by) {
    return {rect.min - by, rect.max + by};
}

bool IsOnScreen(engine::Vec2 pixel) {
    return glm::clamp(pixel, engine::Vec2(0), engine::Screen::Size()) == pixel;
}

/// The world offset that moves a canvas this many pixels on its camera's screen.
engine::Vec3 WorldOffset(const engine::Canvas& canvas, engine::Vec2 pixels) {
    const engine::Ref<engine::Camera> camera = canvas.WorldCamera();
    const engine::Vec3 at = canvas.Object().Position();
    const engine::Vec3 right = camera->Object().Right(), up = camera->Object().Up();
    const engine::Vec2 onScreen = engine::Vec2(camera->WorldToScreenPoint(at));
    const float acrossPerUnit = engine::Vec2(camera->WorldToScreenPoint(at + right)).x - onScreen.x;
    const float upPerUnit = engine::Vec2(camera->WorldToScreenPoint(at + up)).y - onScreen.y;
    if (acrossPerUnit == 0 || upPerUnit == 0) return {};
    return right * (pixels.x / acrossPerUnit) + up * (pixels.y / upPerUnit);
}

}  // namespace

void HudClearance::Describe(engine::Type<HudClearance>& type) {
    type.Field("coveredAlpha", &HudClearance::coveredAlpha)
        .Field("frontAlpha", &HudClearance::frontAlpha)
        .Field("readableAlpha", &HudClearance::readableAlpha)
        .Field("fadeSeconds", &HudClearance::fadeSeconds)
        .Field("gap", &HudClearance::gap)
        .Field("hysteresis", &HudClearance::hysteresis)
        .Field("seeThrough", &HudClearance::seeThrough)
        .Field("givesWay", &HudClearance::givesWay)
        .Field("givenWayAlpha", &HudClearance::givenWayAlpha);
}

void HudClearance::OnDisable() {
    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
        if (!InWorld(*canvas)) continue;
        canvas->SetFade(1);
        if (const auto label = canvas->GetComponent<WorldLabel>()) {
            label->Shift({});
            label->SetWay({});
        }
    }
    for (const engine::Ref<engine::CanvasGroup>& part : givesWay) part->SetAlpha(1);
    gathered.clear();
    hudObjects.clear();
    hudWidgets.clear();
    hudGraphics.clear();
    measured.clear();
}

HudClearance::HudChange HudClearance::HudChanged() {
    screens = engine::widgets::CanvasesIn(engine::Canvas::Space::Screen);
    now.clear();
    for (const engine::Canvas* canvas : screens)
        now.push_back({canvas, canvas->Revision(), canvas->LayoutRevision(), canvas->Fade()});
    const bool sameScreen = gatheredScreen == engine::Screen::Size();
    if (sameScreen && now == gathered) return HudChange::None;
    const bool rearranged = !sameScreen || !std::ranges::equal(now, gathered, [](const auto& a, const auto& b) {
        return a.canvas == b.canvas && a.layoutRevision == b.layoutRevision;
    });
    std::swap(now, gathered);
    gatheredScreen = engine::Screen::Size();
    return rearranged ? HudChange::Rearranged : HudChange::Moved;
}

bool HudClearance::Gather(const engine::SceneObject& object, const engine::Canvas* canvas, int parent,
                          const engine::widgets::Frame& entered, int part) {
    // The parts that the world shows through count for nothing, and neither do their moves.
    if (std::ranges::any_of(seeThrough, [&](const auto& through) { return through.Get() == &object; })) return false;
    // As `engine::widgets::Visit` goes, reading each world pose so that the canvas's revision counts the next move.
    object.WorldMatrix();
    // Within several that give way, the first listed.
    for (std::size_t i = 0; i < givesWay.size(); ++i) {
        if (givesWay[i] && &givesWay[i]->Object() == &object && (part < 0 || static_cast<int>(i) < part))
            part = static_cast<int>(i);
    }
    const int at = static_cast<int>(hudObjects.size());
    const int firstWidget = static_cast<int>(hudWidgets.size());
    engine::widgets::Frame frame = entered;
    for (const auto& component : object.Components()) {
        if (engine::Widget* widget = engine::widgets::AsWidget(component)) {
            hudWidgets.push_back(widget);
            widget->Affect(frame);
        }
    }
    hudObjects.push_back({.object = &object,
                          .canvas = canvas,
                          .parent = parent,
                          .firstWidget = firstWidget,
                          .widgetCount = static_cast<int>(hudWidgets.size()) - firstWidget,
                          .position = object.LocalPosition(),
                          .rotation = object.LocalRotation(),
                          .scale = object.LocalScale(),
                          .entered = entered,
                          .frame = frame,
                          .moved = true});
    for (int i = firstWidget; i < static_cast<int>(hudWidgets.size()); ++i) {
        engine::Widget* widget = hudWidgets[static_cast<std::size_t>(i)];
        const auto* graphic = dynamic_cast<const engine::Graphic*>(widget);
        if (!graphic) continue;
        const auto* text = dynamic_cast<const engine::Text*>(graphic);
        HudGraphic& kept = hudGraphics.emplace_back(HudGraphic{.at = at,
                                                               .widget = widget,
                                                               .graphic = graphic,
                                                               .text = text,
                                                               .part = part,
                                                               .alpha = graphic->Alpha(),
                                                               .content = text ? text->Content() : std::string()});
        kept.rect = KeptClear(kept, frame);
    }
    bool counts = firstWidget != static_cast<int>(hudWidgets.size());
    for (int i = 0; i < object.ChildCount(); ++i) {
        const engine::SceneObject& child = object.Child(i);
        if (engine::widgets::BelongsToParent(child)) counts |= Gather(child, nullptr, at, frame.Enter(child), part);
    }
    // Nothing below tells of its own going, and nothing of it counts.
    if (!counts) hudObjects.pop_back();
    return counts;
}

std::optional<PixelRect> HudClearance::KeptClear(const HudGraphic& graphic, const engine::widgets::Frame& frame) const {
    if (graphic.alpha <= 0 || frame.tint.a < engine::widgets::Invisible || frame.Density() <= 0) return {};
    const std::optional<PixelRect> rect = engine::widgets::DrawnRectOf(*graphic.widget, frame);
    if (!rect) return {};
    // What covers so much of the screen is a backdrop, such as a screen's dimming, rather than something to keep
    // clear of.
    const engine::Vec2 screen = engine::Screen::Size(), size = rect->max - rect->min;
    if (size.x * size.y >= screen.x * screen.y * BackdropShare) return {};
    return rect;
}

void HudClearance::Refresh() {
    const auto same = [](const engine::widgets::Frame& a, const engine::widgets::Frame& b) {
        return a.toClip == b.toClip && a.tint == b.tint && a.touchable == b.touchable &&
               std::ranges::equal(a.cuts, b.cuts, [](const auto& one, const auto& other) {
                   return one.normal == other.normal && one.limit == other.limit;
               });
    };
    for (HudObject& kept : hudObjects) {
        const engine::SceneObject& object = *kept.object;
        object.WorldMatrix();
        bool moved = false;
        if (kept.canvas) {
            engine::widgets::Frame entered = *engine::widgets::Frame::Of(*kept.canvas);
            moved = !same(entered, kept.entered);
            if (moved) kept.entered = std::move(entered);
        } else if (const bool posed = object.LocalPosition() != kept.position ||
                                      object.LocalRotation() != kept.rotation || object.LocalScale() != kept.scale;
                   posed || hudObjects[static_cast<std::size_t>(kept.parent)].moved) {
            kept.position = object.LocalPosition();
            kept.rotation = object.LocalRotation();
            kept.scale = object.LocalScale();
            kept.entered = hudObjects[static_cast<std::size_t>(kept.parent)].frame.Enter(object);
            moved = true;
        }
        // A group's alpha or a button's tint changes the frame without a move.
        engine::widgets::Frame frame = kept.entered;
        for (int i = kept.firstWidget; i < kept.firstWidget + kept.widgetCount; ++i)
            hudWidgets[static_cast<std::size_t>(i)]->Affect(frame);
        if (!same(frame, kept.frame)) {
            kept.frame = std::move(frame);
            moved = true;
        }
        kept.moved = moved;
    }
    for (HudGraphic& kept : hudGraphics) {
        const HudObject& object = hudObjects[static_cast<std::size_t>(kept.at)];
        if (!object.moved && kept.graphic->Alpha() == kept.alpha &&
            (!kept.text || kept.text->Content() == kept.content))
            continue;
        kept.alpha = kept.graphic->Alpha();
        if (kept.text) kept.content = kept.text->Content();
        std::optional<PixelRect> rect = KeptClear(kept, object.frame);
        if (rect == kept.rect) continue;
        changed.push_back({static_cast<std::size_t>(&kept - hudGraphics.data()), kept.rect});
        kept.rect = rect;
    }
}

void HudClearance::GatherHud(HudChange change) {
    changed.clear();
    if (change == HudChange::Rearranged) {
        hudObjects.clear();
        hudWidgets.clear();
        hudGraphics.clear();
        for (const engine::Canvas* canvas : screens) {
            if (const auto frame = engine::widgets::Frame::Of(*canvas))
                Gather(canvas->Object(), canvas, -1, *frame, -1);
        }
        for (std::size_t i = 0; i < hudGraphics.size(); ++i) changed.push_back({i, std::nullopt});
    } else {
        Refresh();
        // The HUD mostly stands still: sort out what lies within what only where something moved.
        if (changed.empty()) return;
    }
    // A label on a button adds nothing but work: what lies within another is left out. Of two equal rectangles the
    // first stays. Each rectangle counts those that it lies within, and only those that changed are counted again.
    const auto liesWithin = [&](std::size_t inner, const PixelRect& innerRect, std::size_t outer,
                                const PixelRect& outerRect) {
        const auto inside = [](const PixelRect& a, const PixelRect& b) {
            return glm::all(glm::greaterThanEqual(a.min, b.min)) && glm::all(glm::lessThanEqual(a.max, b.max));
        };
        return inner != outer && inside(innerRect, outerRect) && (outer < inner || !inside(outerRect, innerRect));
    };
    for (const auto& [index, was] : changed) {
        HudGraphic& kept = hudGraphics[index];
        kept.fresh = true;
        kept.within = 0;
        if (!kept.rect) continue;
        for (std::size_t other = 0; other < hudGraphics.size(); ++other) {
            const std::optional<PixelRect>& rect = hudGraphics[other].rect;
            if (rect && liesWithin(index, *kept.rect, other, *rect)) ++kept.within;
        }
    }
    for (const auto& [index, was] : changed) {
        const std::optional<PixelRect>& rect = hudGraphics[index].rect;
        for (std::size_t other = 0; other < hudGraphics.size(); ++other) {
            HudGraphic& inner = hudGraphics[other];
            if (inner.fresh || !inner.rect) continue;
            if (was && liesWithin(other, *inner.rect, index, *was)) --inner.within;
            if (rect && liesWithin(other, *inner.rect, index, *rect)) ++inner.within;
        }
    }
    for (const auto& [index, was] : changed) hudGraphics[index].fresh = false;

    // Everything on the screen's canvases counts, the compass and an advert's banner as much as this screen's own.
    firm.clear();
    givingWay.assign(givesWay.size(), std::nullopt);
    hud.clear();
    for (const HudGraphic& kept : hudGraphics) {
        if (!kept.rect) continue;
        if (kept.within == 0) hud.push_back(*kept.rect);
        if (kept.part < 0) {
            firm.push_back(*kept.rect);
            continue;
        }
        std::optional<PixelRect>& round = givingWay[static_cast<std::size_t>(kept.part)];
        if (round) {
            round->Encapsulate(*kept.rect);
        } else {
            round = kept.rect;
        }
    }
}

bool HudClearance::Fits(const PixelRect& rect, float margin) const {
    const engine::Vec2 screen = engine::Screen::Size();
    const PixelRect around = Grown(rect, margin);
    return around.min.x >= 0 && around.min.y >= 0 && around.max.x <= screen.x && around.max.y <= screen.y &&
           !AnyOverlaps(hud, around) && !AnyOverlaps(placed, around);
}

std::optional<engine::Vec2> HudClearance::WayOut(const PixelRect& rect) {
    // Each way lines the rectangle up with a side of something in the way, or of the screen, across or up, or both.
    const engine::Vec2 screen = engine::Screen::Size();
    across.assign({0, gap - rect.min.x, screen.x - gap - rect.max.x});
    up.assign({0, gap - rect.min.y, screen.y - gap - rect.max.y});
    for (const std::vector<PixelRect>* obstacles : {&hud, &placed}) {
        for (const PixelRect& other : *obstacles) {
            across.insert(across.end(), {other.min.x - gap - rect.max.x, other.max.x + gap - rect.min.x});
            up.insert(up.end(), {other.min.y - gap - rect.max.y, other.max.y + gap - rect.min.y});
        }
    }
    const auto nearestFirst = [](float way) { return std::abs(way); };
    std::ranges::sort(across, {}, nearestFirst);
    std::ranges::sort(up, {}, nearestFirst);
    // A hair less than the gap, so that a side lined up exactly still counts as clear.
    const float margin = gap * 0.99f;
    // For each way across, the first way up that fits is its best; and no way across can do better once it alone
    // is as long as the best found.
    std::optional<engine::Vec2> best;
    float shortest = std::numeric_limits<float>::infinity();
    for (const float x : across) {
        if (x * x >= shortest) break;
        for (const float y : up) {
            if (x * x + y * y >= shortest) break;
            if (Fits(Moved(rect, {x, y}), margin)) {
                best = engine::Vec2(x, y);
                shortest = x * x + y * y;
                break;
            }
        }
    }
    return best;
}

std::optional<PixelRect> HudClearance::PlayerRect() const {
    const engine::Ref<Player> player = PlayerManager::Current();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!player || !camera) return {};
    const engine::Vec3 feet = player->Object().Position();
    const engine::Vec3 side = camera->Object().Right() * (PlayerWidth / 2);
    PixelRect rect{engine::Vec2(camera->WorldToScreenPoint(feet - side)),
                   engine::Vec2(camera->WorldToScreenPoint(feet - side))};
    for (const engine::Vec3& corner :
         {feet + side, feet - side + engine::Up * PawnBody::Height, feet + side + engine::Up * PawnBody::Height}) {
        const engine::Vec2 pixel = engine::Vec2(camera->WorldToScreenPoint(corner));
        rect.Encapsulate({pixel, pixel});
    }
    return rect;
}

HudClearance::Measured& HudClearance::MeasuredOf(engine::Canvas& canvas) {
    canvas.UpdateLayout();
    Measured& kept = measured[&canvas];
    kept.lastUsed = frames;
    // Where it stands and the camera through which it is seen make its frame: the same again, the same frame.
    const engine::Mat4 place = canvas.Object().DrawMatrix();
    if (view && kept.view == *view && kept.revision == canvas.Revision() && kept.place == place &&
        kept.screen == engine::Screen::Size())
        return kept;
    const std::optional<engine::widgets::Frame> frame = engine::widgets::Frame::Of(canvas);
    kept = {.revision = canvas.Revision(),
            .place = place,
            .view = view.value_or(engine::Mat4(0)),
            .screen = engine::Screen::Size(),
            .framed = frame.has_value(),
            .own = frame ? engine::widgets::RectOf(canvas, *frame) : PixelRect{},
            .lastUsed = frames};
    return kept;
}

const std::optional<PixelRect>& HudClearance::UnfadedRectOf(engine::Canvas& canvas, Measured& kept) const {
    if (kept.unfadedKnown) return kept.unfaded;
    // One that was hidden would otherwise show nothing to measure. Its fade is no part of its revision.
    const float fade = canvas.Fade();
    if (fade <= 0) canvas.SetFade(1);
    kept.unfaded = engine::widgets::ShownRectOf(canvas);
    canvas.SetFade(fade);
    kept.unfadedKnown = true;
    return kept.unfaded;
}

bool HudClearance::NearHud(const Measured& kept) const {
    if (!kept.framed) return false;
    const PixelRect& own = kept.own;
    const engine::Vec2 size = own.max - own.min;
    return AnyOverlaps(hud, {own.min - size * Overhang, own.max + size * Overhang});
}

void HudClearance::FadeTo(engine::Canvas& canvas, float alpha) const {
    const float step = fadeSeconds > 0 ? engine::Time::RealDelta() / fadeSeconds : 1;
    canvas.SetFade(engine::MoveTowards(canvas.Fade(), alpha, step));
}

void HudClearance::Place(WorldLabel& label, engine::Canvas& canvas) {
    // Measured as if it had not faded. Its way out was given in pixels and set again for this camera, so home is that
    // far back.
    const engine::Vec2 last = label.Way();
    const std::optional<PixelRect> shown = UnfadedRectOf(canvas, MeasuredOf(canvas));
    const std::optional<PixelRect> home = shown ? std::optional(Moved(*shown, -last)) : std::nullopt;
    if (!home || !IsOnScreen(home->Center())) {
        // Its place is off the screen: rather than hang cut at the edge, it waits there unseen.
        if (last != engine::Vec2(0)) label.Shift({});
        label.SetWay({});
        canvas.SetFade(home ? 0 : 1);
        return;
    }
    engine::Vec2 way = last;
    if (last == engine::Vec2(0) ? Fits(*home, 0) : Fits(*home, hysteresis)) {
        way = {};
    } else if (last == engine::Vec2(0) || !Fits(Moved(*home, last), 0)) {
        // Where nothing fits, it at least comes in from the edge.
        const engine::Vec2 screen = engine::Screen::Size();
        const engine::Vec2 inside =
            glm::clamp(home->min, engine::Vec2(0), screen - (home->max - home->min)) - home->min;
        way = WayOut(*home).value_or(inside);
    }
    label.SetWay(way);
    // Most labels stand at home frame after frame, and cost nothing here.
    if (way != engine::Vec2(0) || last != engine::Vec2(0)) label.Shift(WorldOffset(canvas, way));
    const PixelRect there = Moved(*home, way);
    placed.push_back(there);

    const bool inFront = player && player->Overlaps(there);
    const float alpha = !inFront ? 1 : label.MustBeRead() ? readableAlpha : frontAlpha;
    FadeTo(canvas, alpha);
    // Coming back into view it shows at once rather than passing through faint.
    if (label.MustBeRead()) canvas.SetFade(std::max(canvas.Fade(), readableAlpha));
}

void HudClearance::OnLateFrame() {
    ++frames;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    view = camera ? std::optional(camera->ViewProjection()) : std::nullopt;
    if (const HudChange change = HudChanged(); change != HudChange::None) GatherHud(change);
    player = PlayerRect();
    placed.clear();
    markers.clear();
    labels.clear();
    std::size_t inWorld = 0;
    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
        if (!InWorld(*canvas)) continue;
        ++inWorld;
        if (const engine::Ref<WorldLabel> label = canvas->GetComponent<WorldLabel>()) {
            labels.emplace_back(static_cast<int>(label->GetKind()), label);
            continue;
        }
        Measured& kept = MeasuredOf(*canvas);
        if (!NearHud(kept)) {
            FadeTo(*canvas, 1);
            continue;
        }
        // As drawn, faded: one faded out altogether shows nothing.
        const std::optional<PixelRect>& rect = UnfadedRectOf(*canvas, kept);
        if (!rect || canvas->Fade() <= 0) continue;
        FadeTo(*canvas, AnyOverlaps(firm, *rect) ? coveredAlpha : 1);
        if (canvas->GetSpace() == engine::Canvas::Space::Decal &&
            std::ranges::any_of(givingWay, [&](const auto& part) { return part && part->Overlaps(*rect); }) &&
            canvas->Object().GetComponentInParent<InteractableMarker>())
            markers.push_back(*rect);
    }
    std::ranges::stable_sort(labels, {}, &decltype(labels)::value_type::first);
    for (const auto& [rank, label] : labels) Place(*label, *label->Object().GetComponent<engine::Canvas>());

    // Forget the canvases that have left the world.
    if (measured.size() > inWorld)
        std::erase_if(measured, [&](const auto& entry) { return entry.second.lastUsed != frames; });

    const float step = fadeSeconds > 0 ? engine::Time::RealDelta() / fadeSeconds : 1;
    for (std::size_t i = 0; i < givesWay.size(); ++i) {
        const std::optional<PixelRect>& round = givingWay[i];
        const bool over = round && (AnyOverlaps(markers, *round) || AnyOverlaps(placed, *round));
        engine::CanvasGroup& part = *givesWay[i];
        part.SetAlpha(engine::MoveTowards(part.Alpha(), over ? givenWayAlpha : 1, step));
    }
}
