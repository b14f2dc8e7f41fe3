#include "ui/labels/hud_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/draw/frame.h"
#include "pawns/pawn_body.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/indicators/in_sight.h"
#include "ui/labels/world_label.h"
#include "world/construction/interactable_marker.h"

namespace {

using engine::widgets::PixelRect;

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
        .Field("clearSights", &HudClearance::clearSights)
        .Field("givenWayAlpha", &HudClearance::givenWayAlpha)
        .Field("hides", &HudClearance::hides);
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
    for (const auto* parts : {&givesWay, &clearSights}) {
        for (const engine::Ref<engine::CanvasGroup>& part : *parts) part->SetAlpha(1);
    }
    hudRects.Clear();
    canvasRects.Clear();
    canvasLabels.Clear();
}

bool HudClearance::Fits(const PixelRect& rect, float margin) const {
    const engine::Vec2 screen = engine::Screen::Size();
    const PixelRect around = Grown(rect, margin);
    return around.min.x >= 0 && around.min.y >= 0 && around.max.x <= screen.x && around.max.y <= screen.y &&
           !AnyOverlaps(hudRects.Kept().outline, around) && !AnyOverlaps(placed, around);
}

std::optional<engine::Vec2> HudClearance::WayOut(const PixelRect& rect) {
    // Each way lines the rectangle up with a side of something in the way, or of the screen, across or up, or both.
    const engine::Vec2 screen = engine::Screen::Size();
    across.assign({0, gap - rect.min.x, screen.x - gap - rect.max.x});
    up.assign({0, gap - rect.min.y, screen.y - gap - rect.max.y});
    const std::vector<PixelRect>& hud = hudRects.Kept().outline;
    for (const std::vector<PixelRect>* obstacles : {&hud, &std::as_const(placed)}) {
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

bool HudClearance::NearHud(const CanvasRects::Rects& rects) const {
    if (!rects.own) return false;
    const PixelRect& own = *rects.own;
    const engine::Vec2 size = own.max - own.min;
    return AnyOverlaps(hudRects.Kept().outline, {own.min - size * Overhang, own.max + size * Overhang});
}

void HudClearance::FadeTo(engine::Canvas& canvas, float alpha) const {
    const float step = fadeSeconds > 0 ? engine::Time::RealDelta() / fadeSeconds : 1;
    canvas.SetFade(engine::MoveTowards(canvas.Fade(), alpha, step));
}

void HudClearance::Place(WorldLabel& label, engine::Canvas& canvas) {
    // Measured as if it had not faded. Its way out was given in pixels and set again for this camera, so home is that
    // far back.
    const engine::Vec2 last = label.Way();
    const std::optional<PixelRect> shown = canvasRects.Of(canvas, view, true).shown;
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
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    view = camera ? camera->ViewProjection() : engine::Mat4(0);
    const HudRects::Rects& hud = hudRects.Update(engine::widgets::CanvasesIn(engine::Canvas::Space::Screen), Parts());
    player = PlayerRect();
    // Labels move off the rings and arrows as off a label placed before them.
    sights.clear();
    InSight::ShownRects(sights);
    placed = sights;
    markers.clear();
    labels.clear();
    for (const auto& [canvas, label] : canvasLabels.Update()) {
        if (!InWorld(*canvas)) continue;
        if (label) {
            labels.emplace_back(static_cast<int>(label->GetKind()), label);
            continue;
        }
        // A card or a badge over a ring or an arrow gives way to it altogether; lettering on the floor lies under it.
        const bool decal = canvas->GetSpace() == engine::Canvas::Space::Decal;
        const CanvasRects::Rects& near = canvasRects.Of(*canvas, view, false);
        const bool nearSights = !decal && near.own && AnyOverlaps(sights, *near.own);
        if (!NearHud(near) && !nearSights) {
            FadeTo(*canvas, 1);
            continue;
        }
        // Measured as if it had not faded, so that one faded out over a ring comes back once the ring moves on.
        const std::optional<PixelRect>& rect = canvasRects.Of(*canvas, view, true).shown;
        if (!rect) continue;
        FadeTo(*canvas, nearSights && AnyOverlaps(sights, *rect) ? 0 : AnyOverlaps(hud.firm, *rect) ? coveredAlpha : 1);
        if (decal &&
            std::ranges::any_of(std::span(hud.givingWay).first(givesWay.size()),
                                [&](const auto& part) { return part && part->Overlaps(*rect); }) &&
            canvas->Object().GetComponentInParent<InteractableMarker>())
            markers.push_back(*rect);
    }
    std::ranges::stable_sort(labels, {}, &decltype(labels)::value_type::first);
    for (const auto& [rank, label] : labels) Place(*label, *label->Object().GetComponent<engine::Canvas>());

    // Forget the canvases that have left the world.
    canvasRects.Forget();

    const float step = fadeSeconds > 0 ? engine::Time::RealDelta() / fadeSeconds : 1;
    for (std::size_t i = 0; i < hud.givingWay.size(); ++i) {
        const std::optional<PixelRect>& round = hud.givingWay[i];
        const bool all = i < givesWay.size();
        // The sights are among what is placed.
        const bool over =
            round && (all ? AnyOverlaps(markers, *round) || AnyOverlaps(placed, *round) : AnyOverlaps(sights, *round));
        engine::CanvasGroup& part = all ? *givesWay[i] : *clearSights[i - givesWay.size()];
        part.SetAlpha(engine::MoveTowards(part.Alpha(), over ? givenWayAlpha : 1, step));
    }
}
