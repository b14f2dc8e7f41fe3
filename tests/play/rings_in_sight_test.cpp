#include <set>

#include <fmt/ranges.h>

#include "cars/pitstop/car_pit_stop.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/roster.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/rect_transform.h"
#include "support/game_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/displays/pickup_pop_ui.h"
#include "ui/indicators/off_screen_target_ui.h"
#include "ui/labels/world_label.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/resources/resource_requirement_ui.h"

namespace {

using engine::Json;
using engine::Vec2;
using engine::widgets::PixelRect;

/// This faint, a card or a panel has given way, and is not drawn over anything.
constexpr float GivenWay = 0.3f;
/// What a player must read is never drawn below.
constexpr float Readable = 0.6f;
/// Of the screen's area: a backdrop, such as an advert or a screen's dimming, hides the world whole.
constexpr float Backdrop = 0.5f;
/// Pixels by which two rectangles must meet to count as one over the other.
constexpr float Slack = 2;
/// How far, in pixels, an edge pointer may stand from the screen's edge, or from a button between it and the edge.
constexpr float Hug = 48;

bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.min.x + Slack < b.max.x && b.min.x + Slack < a.max.x && a.min.y + Slack < b.max.y &&
           b.min.y + Slack < a.max.y;
}

std::string Show(const PixelRect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A ring by a car that marks where to stand, or an arrow over where to go.
struct Sight {
    std::string path;
    PixelRect rect;
    const engine::SceneObject* facing = nullptr;  ///< Of an arrow: what its edge pointer points at.
};

/// Something drawn over the world.
struct Cover {
    std::string path;
    std::string text;
    PixelRect rect;
    float opacity = 0;
    bool hud = false;
    bool carried = false;  ///< The list of what the player carries, which gives way.
    bool button = false;   ///< A button or panel of the HUD, as opposed to a label on it.
};

/// The rectangle round the model, as the game's camera draws it.
std::optional<PixelRect> Projected(const engine::MeshRenderer& renderer) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!renderer.GetModel()) return {};
    const engine::Bounds box = renderer.GetModel()->LocalBounds();
    const engine::Mat4 place = renderer.Object().DrawMatrix();
    std::optional<PixelRect> rect;
    for (const float x : {-1.f, 1.f}) {
        for (const float y : {-1.f, 1.f}) {
            for (const float z : {-1.f, 1.f}) {
                const engine::Vec3 corner = box.center + box.Extents() * engine::Vec3(x, y, z);
                const Vec2 pixel = camera->WorldToScreenPoint(engine::Vec3(place * engine::Vec4(corner, 1)));
                if (rect) {
                    rect->Encapsulate({pixel, pixel});
                } else {
                    rect = PixelRect{pixel, pixel};
                }
            }
        }
    }
    if (!rect->Overlaps({{0, 0}, engine::Screen::Size()})) return {};
    return rect;
}

std::vector<Sight> Sights() {
    std::vector<Sight> sights;
    for (const engine::MeshRenderer& renderer : engine::InWorld<engine::MeshRenderer>()) {
        const engine::SceneObject& object = renderer.Object();
        const engine::Ref<engine::SceneObject> parent = object.Parent();
        const bool arrow = object.Name() == "Arrow" && parent && parent->Name() == "Facing";
        const bool ring = object.Name() == "Mark" && object.GetComponentInParent<CarPitStop>();
        if (!arrow && !ring) continue;
        if (const auto rect = Projected(renderer))
            sights.push_back({object.Path(), *rect, arrow ? parent.Get() : nullptr});
    }
    std::ranges::sort(sights, {}, &Sight::path);
    return sights;
}

/// Each shipped garage, played through from a fresh profile, with a look at every ring and arrow every few seconds.
class LongRingsInSight : public GameTest, public testing::WithParamInterface<int> {
protected:
    LongRingsInSight() {
        UseShippedGarages();
        settings.app.seed = 3;
        if (GetParam() > 0)
            WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
        Boot();
    }

    /// None while something on the screen hides the world whole, or the player cannot walk.
    std::optional<std::vector<Cover>> Covers() {
        if (CameraManager::I()->Busy() || !GameUI::I()->GameplayScreen()->Object().IsActive()) return {};
        std::vector<Cover> covers;
        const Vec2 screen = engine::Screen::Size();
        const Json reply = Do("labels");
        for (const Json& entry : reply["labels"].Items()) {
            const auto& numbers = entry["rect"].Items();
            Cover cover{.path = entry["path"].AsString(),
                        .text = entry["text"].AsString(),
                        .rect = {{numbers[0].AsNumber(), numbers[1].AsNumber()}, {}},
                        .opacity = float(entry["opacity"].AsNumber()),
                        .hud = entry["kind"].AsString() == "hud"};
            cover.rect.max = cover.rect.min + Vec2(numbers[2].AsNumber(), numbers[3].AsNumber());
            const engine::SceneObject& object = Game().Object(cover.path);
            const engine::Canvas& canvas = *object.GetComponentInParent<engine::Canvas>();
            // Lettering on the floor lies under a ring rather than over it.
            if (canvas.GetSpace() == engine::Canvas::Space::Decal) continue;
            // The world shows through the joystick, and the edge pointers are what this looks for.
            if (cover.path.find("/Joystick/") != std::string::npos || cover.path.find("/Arrows/") != std::string::npos)
                continue;
            const Vec2 size = cover.rect.max - cover.rect.min;
            if (cover.hud && size.x * size.y >= Backdrop * screen.x * screen.y) return {};
            cover.carried = cover.path.find("/Gameplay/Carried/") != std::string::npos;
            cover.button = !object.GetComponent<engine::Text>();
            covers.push_back(std::move(cover));
        }
        // The badges and cards in the world, whether or not they have lettering.
        for (const engine::Ref<engine::Canvas>& canvas : engine::Canvas::All()) {
            if (canvas->GetSpace() != engine::Canvas::Space::World || canvas->WorldCamera() != engine::Camera::Main() ||
                !canvas->Object().IsActive())
                continue;
            // What has just been picked up floats off the player in a moment.
            if (canvas->GetComponent<PickupPopUI>()) continue;
            if (const auto rect = engine::widgets::ShownRectOf(*canvas))
                covers.push_back({.path = canvas->Object().Path(), .rect = *rect, .opacity = canvas->Fade()});
        }
        return covers;
    }

    /// Every fault in what the player sees now, one line each, keyed by what it is about.
    std::map<std::string, std::string> Faults() {
        std::map<std::string, std::string> faults;
        const auto covers = Covers();
        if (!covers) return faults;
        const Vec2 screen = engine::Screen::Size();
        const std::vector<Sight> sights = Sights();
        const auto edgePointers = engine::FindAll<OffScreenTargets::OffScreenTargetIndicator>();
        for (const Sight& sight : sights) {
            for (const Cover& cover : *covers) {
                if (cover.opacity <= GivenWay || !Overlap(sight.rect, cover.rect)) continue;
                const std::string what =
                    fmt::format("{} {} under {} \"{}\" {} opacity {:.2f}", sight.path, Show(sight.rect), cover.path,
                                cover.text, Show(cover.rect), cover.opacity);
                if (!cover.hud || cover.carried) {
                    faults.emplace(sight.path + " " + cover.path, "drawn over: " + what);
                } else if (!sight.facing) {
                    // A ring with no edge pointer of its own: the button gives way to it.
                    faults.emplace(sight.path + " " + cover.path, "under a button: " + what);
                } else if (std::ranges::none_of(edgePointers, [&](const auto& pointer) {
                               return pointer->Target() && &pointer->Target()->Object() == sight.facing;
                           })) {
                    // Under a button an arrow counts as out of view.
                    faults.emplace(sight.path + " " + cover.path, "no edge pointer: " + what);
                }
            }
        }
        // An edge pointer stands at the edge it points to, unless a button stands between at that height.
        for (const auto& pointer : edgePointers) {
            const engine::SceneObject& object = pointer->Object();
            const float scale = GameUI::I()->Object().GetComponent<engine::Canvas>()->ScaleFactor();
            const Vec2 at = screen / 2.f + object.GetComponent<engine::RectTransform>()->AnchoredPosition() * scale;
            const float radius = object.GetComponent<engine::RectTransform>()->SizeDelta().x / 2 * scale;
            const float reach = (object.Find("Tip")->LocalPosition().x +
                                 object.Find("Tip")->GetComponent<engine::RectTransform>()->SizeDelta().x / 2) *
                                scale;
            const Vec2 toward = engine::Vec2(object.Right());
            // The side it points to: the edge that the line from the screen's centre in its direction meets first. Its
            // own place says less, once it has come in beside a button.
            const Vec2 fromCentre = toward;
            const bool across = std::abs(fromCentre.x) * screen.y > std::abs(fromCentre.y) * screen.x;
            float room =
                across ? (fromCentre.x > 0 ? screen.x - at.x : at.x) : (fromCentre.y > 0 ? screen.y - at.y : at.y);
            room -= radius;
            // Round it and its tip.
            const Vec2 tip = at + toward * reach;
            const Vec2 low = glm::min(at - radius, tip), high = glm::max(at + radius, tip);
            for (const Cover& cover : *covers) {
                // However faint, a button stands there.
                if (!cover.hud || cover.opacity <= 0 || !cover.button) continue;
                if (across ? cover.rect.max.y < low.y || cover.rect.min.y > high.y
                           : cover.rect.max.x < low.x || cover.rect.min.x > high.x)
                    continue;
                const float gap = across ? (fromCentre.x > 0 ? cover.rect.min.x - at.x : at.x - cover.rect.max.x)
                                         : (fromCentre.y > 0 ? cover.rect.min.y - at.y : at.y - cover.rect.max.y);
                if (gap >= 0) room = std::min(room, gap - radius);
            }
            if (room > Hug)
                faults.emplace(object.Path(), fmt::format("edge pointer {:.0f} px from the edge at ({:.0f}, {:.0f}), "
                                                          "pointing ({:.2f}, {:.2f})",
                                                          room, at.x, at.y, toward.x, toward.y));
        }
        // What a station waits for is read from afar.
        for (const Cover& cover : *covers) {
            if (cover.hud || cover.text.empty() || cover.opacity >= Readable) continue;
            const engine::SceneObject& object = Game().Object(cover.path);
            const engine::Ref<WorldLabel> label = object.GetComponentInParent<WorldLabel>();
            if (!label || !object.GetComponentInParent<ResourceRequirementUI>()) continue;
            faults.emplace(cover.path, fmt::format("faint: {} \"{}\" {} opacity {:.2f}", cover.path, cover.text,
                                                   Show(cover.rect), cover.opacity));
        }
        return faults;
    }
};

TEST_P(LongRingsInSight, NothingIsDrawnOverARingOrArrowThatShows) {
    constexpr double Longest = 2400, Sample = 2.5, Again = 0.3;
    std::vector<std::string> faults;
    double played = 0;
    for (; played < Longest; played += Sample + Again) {
        const Json play = Do(fmt::format("autoplay {}", Sample));
        if (play["finished"].AsBool()) break;
        // What moves, fades or turns as the player comes is wrong when it still is a moment later.
        const std::map<std::string, std::string> first = Faults();
        Do(fmt::format("autoplay {}", Again));
        for (const auto& [key, fault] : Faults()) {
            if (first.contains(key)) faults.push_back(fmt::format("at {:.0f} s: {}", played, fault));
        }
    }
    fmt::print("played {:.0f} s\n", played);
    constexpr std::size_t Shown = 40;
    EXPECT_THAT(faults, testing::IsEmpty())
        << fmt::format("{} faults; the first: \n{}", faults.size(),
                       fmt::join(std::span(faults).first(std::min(Shown, faults.size())), "\n"));
}

INSTANTIATE_TEST_SUITE_P(EachGarage, LongRingsInSight, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Garage{}", info.param + 1);
                         });

}  // namespace
