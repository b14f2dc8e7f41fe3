#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/widgets/inspection.h"

namespace engine {
class Canvas;
class CanvasGroup;
class SceneObject;
namespace widgets {
struct Frame;
}
}  // namespace engine

/// The rectangles of the screen that the HUD keeps for itself, as its canvases are drawn: one round each graphic that
/// shows, but for a backdrop, such as a screen's dimming, and for the parts that the world shows through.
///
/// It keeps each canvas's rectangles while its revision, its fade and the screen stay the same, and sorts out what lies
/// within what only when one of them gave other rectangles. `Fresh` measures everything again and keeps nothing:
/// `Update` gives what it gives.
class HudRects {
public:
    using PixelRect = engine::widgets::PixelRect;

    /// Parts of the HUD that count apart.
    struct Parts {
        /// The world shows through them, such as through the joystick under the finger.
        std::span<const engine::Ref<engine::SceneObject>> seeThrough;
        /// They give way to what lies under them. Within several, the first listed.
        std::span<const engine::Ref<engine::CanvasGroup>> givesWay;
        /// They stand firm over the world but for a ring or an arrow, to which they give way. Counted after
        /// `givesWay`.
        std::span<const engine::Ref<engine::CanvasGroup>> clearSights;
        /// Their own buttons and panels hide the world under them from the player, unlike a pop-up or an edge pointer.
        std::span<const engine::Ref<engine::SceneObject>> hides;
    };

    struct Rects {
        std::vector<PixelRect> firm;  ///< What shows, but for the parts that give way to all under them.
        /// Round each part that gives way, when it shows: those of `Parts::givesWay`, then of `Parts::clearSights`.
        std::vector<std::optional<PixelRect>> givingWay;
        /// All that shows, without what lies within another: a label on a button adds nothing but work. Of two equal
        /// rectangles the first stays.
        std::vector<PixelRect> outline;
        std::vector<PixelRect> hiding;  ///< What shows of the parts that hide, but for their lettering.

        bool operator==(const Rects&) const = default;
    };

    /// Of the screen's canvases, from back to front, laid out.
    const Rects& Update(std::span<engine::Canvas* const> screens, const Parts& parts);
    static Rects Fresh(std::span<engine::Canvas* const> screens, const Parts& parts);
    /// As it was last updated.
    const Rects& Kept() const { return rects; }
    void Clear();

private:
    struct Drawn {
        PixelRect rect;
        int part;  ///< Of `Rects::givingWay`, or -1.
        bool hides;

        bool operator==(const Drawn&) const = default;
    };
    /// A canvas's rectangles, and what they were measured at.
    struct OnCanvas {
        engine::Ref<engine::Canvas> canvas;
        std::uint64_t revision = 0;
        float fade = 0;
        engine::Vec2 screen{0};
        std::vector<Drawn> drawn;
    };

    static void Gather(const engine::SceneObject& object, engine::widgets::Frame frame, int part, bool hides,
                       const Parts& parts, std::vector<Drawn>& drawn);
    static OnCanvas Measure(engine::Canvas& canvas, const Parts& parts);
    static Rects Combine(std::span<const OnCanvas> canvases, const Parts& parts);

    std::vector<OnCanvas> canvases;
    std::vector<OnCanvas> next;
    Rects rects;
};
