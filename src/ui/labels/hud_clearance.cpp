#include "ui/labels/hud_clearance.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/draw/frame.h"
#include "pawns/pawn_body.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/labels/world_label.h"

namespace {

using engine::widgets::PixelRect;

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
        .Field("fadeSeconds", &HudClearance::fadeSeconds)
        .Field("gap", &HudClearance::gap)
        .Field("seeThrough", &HudClearance::seeThrough);
}

void HudClearance::OnDisable() {
    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
        if (!InWorld(*canvas)) continue;
        canvas->SetFade(1);
        if (const auto label = canvas->GetComponent<WorldLabel>()) label->Shift({});
    }
}

void HudClearance::GatherHud() {
    hud.clear();
    const engine::Ref<engine::Canvas> screen = Object().GetComponentInParent<engine::Canvas>();
    if (!screen) return;
    engine::widgets::Visit(*screen, [&](const engine::Widget& widget, const engine::widgets::Frame& frame) {
        const auto* graphic = dynamic_cast<const engine::Graphic*>(&widget);
        if (!graphic || graphic->Alpha() <= 0 || frame.tint.a <= 0 || frame.Density() <= 0) return;
        const engine::SceneObject& object = widget.Object();
        const auto within = [&](const engine::SceneObject& part) { return &object == &part || object.IsChildOf(part); };
        if (!within(Object()) || std::ranges::any_of(seeThrough, [&](const auto& part) { return within(*part); }))
            return;
        hud.push_back(engine::widgets::RectOf(widget, frame));
    });
    // A label on a button adds nothing but work. Of two equal rectangles the first stays.
    const auto within = [](const PixelRect& inner, const PixelRect& outer) {
        return glm::all(glm::greaterThanEqual(inner.min, outer.min)) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max));
    };
    elements.clear();
    for (std::size_t i = 0; i < hud.size(); ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < hud.size() && !covered; ++j) {
            covered = j != i && within(hud[i], hud[j]) && (j < i || !within(hud[j], hud[i]));
        }
        if (!covered) elements.push_back(hud[i]);
    }
    std::swap(hud, elements);
}

engine::Vec2 HudClearance::WayOut(PixelRect rect) {
    if (!AnyOverlaps(hud, rect)) return {0, 0};
    // Each way lines the rectangle up with a side of some HUD element, across or up, or both.
    across.assign({0});
    up.assign({0});
    for (const PixelRect& element : hud) {
        across.insert(across.end(), {element.min.x - gap - rect.max.x, element.max.x + gap - rect.min.x});
        up.insert(up.end(), {element.min.y - gap - rect.max.y, element.max.y + gap - rect.min.y});
    }
    const engine::Vec2 screen = engine::Screen::Size();
    std::optional<engine::Vec2> best;
    for (const float x : across) {
        for (const float y : up) {
            const engine::Vec2 way{x, y};
            if (best && engine::Length(way) >= engine::Length(*best)) continue;
            // Only along the way it moves: a bubble that reaches past an edge may still slide along it.
            const PixelRect there = Moved(rect, way);
            if (x != 0 && (there.min.x < 0 || there.max.x > screen.x)) continue;
            if (y != 0 && (there.min.y < 0 || there.max.y > screen.y)) continue;
            if (!AnyOverlaps(hud, there)) best = way;
        }
    }
    return best.value_or(engine::Vec2(0));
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

void HudClearance::OnLateFrame() {
    GatherHud();
    const std::optional<PixelRect> player = PlayerRect();
    const float step = fadeSeconds > 0 ? engine::Time::RealDelta() / fadeSeconds : 1;
    const auto fadeTo = [&](engine::Canvas& canvas, float alpha) {
        canvas.SetFade(engine::MoveTowards(canvas.Fade(), alpha, step));
    };
    const auto inFront = [&](const PixelRect& rect) { return player && player->Overlaps(rect); };

    // Orders first: where they end up decides which offers must give way.
    orders.clear();
    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
        const engine::Ref<WorldLabel> label = canvas->GetComponent<WorldLabel>();
        if (!InWorld(*canvas) || !label || label->GetKind() != WorldLabel::Kind::Order) continue;
        label->Shift({});
        std::optional<PixelRect> rect = engine::widgets::ShownRectOf(*canvas);
        if (!rect) continue;
        const engine::Vec2 away = WayOut(*rect);
        if (away != engine::Vec2(0)) {
            label->Shift(WorldOffset(*canvas, away));
            rect = Moved(*rect, away);
        }
        orders.push_back(*rect);
        fadeTo(*canvas, inFront(*rect) ? frontAlpha : 1);
    }

    for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
        const engine::Ref<WorldLabel> label = canvas->GetComponent<WorldLabel>();
        if (!InWorld(*canvas) || (label && label->GetKind() == WorldLabel::Kind::Order)) continue;
        const std::optional<PixelRect> rect = engine::widgets::ShownRectOf(*canvas);
        if (!rect) continue;
        const bool givesWay = AnyOverlaps(hud, *rect) ||
                              (label && label->GetKind() == WorldLabel::Kind::Offer && AnyOverlaps(orders, *rect));
        fadeTo(*canvas, givesWay ? coveredAlpha : label && inFront(*rect) ? frontAlpha : 1);
    }
}
