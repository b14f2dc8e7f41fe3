#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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
/// It keeps each canvas's rectangles, object by object, while its fade and the screen stay the same. When its revision
/// moves on but not its layout, the same objects stand where they did in the hierarchy, and only those whose widgets
/// changed, and what stands below them, are measured again: a pulsing button costs its own rectangles. What lies within
/// what is sorted out again only when the rectangles differ, and then, while they stand at the same places in the
/// list, only for those that moved and those that lay within them. `Fresh` measures everything again and keeps
/// nothing: `Update` gives what it gives.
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
    /// What an object of the parts counts as, found by the object.
    struct Role {
        const engine::SceneObject* object = nullptr;
        bool seeThrough = false;
        int part = -1;  ///< The first of the parts that it is.
        bool hides = false;

        bool operator==(const Role&) const = default;
    };
    /// An object that was gathered, in the order gathered: each before what stands below it.
    struct Gathered {
        const engine::SceneObject* object = nullptr;
        int parent = -1;           ///< Its index; none for the canvas's own object.
        std::size_t end = 0;       ///< The index past the last of those below it.
        int part = -1;             ///< As given to what stands below it.
        bool hides = false;        ///< As given to what stands below it.
        std::vector<Drawn> drawn;  ///< Its own.
    };
    /// A canvas's rectangles, and what they were measured at.
    using ByObject = std::pair<const engine::SceneObject*, std::size_t>;
    struct OnCanvas {
        engine::Ref<engine::Canvas> canvas;
        std::uint64_t revision = 0;
        float fade = 0;
        engine::Vec2 screen{0};
        std::vector<Gathered> gathered;
        std::vector<ByObject> byObject;  ///< Into `gathered`, sorted.
    };

    /// Of the HUD's objects below its canvas: deeper than any it has, and the frame is found again from the top.
    static constexpr std::size_t MaxDepth = 32;

    static void RolesOf(const Parts& parts, std::vector<Role>& roles);
    /// Gathers an object and what stands below it into `gathered` from `at` on, over what was gathered there before.
    /// False when that was not the same object, in which case what is there is of no use.
    static bool Gather(const engine::SceneObject& object, engine::widgets::Frame frame, int parent, int part,
                       bool hides, std::span<const Role> roles, std::vector<Gathered>& gathered, std::size_t& at);
    static void Measure(OnCanvas& measured, std::span<const Role> roles);
    /// As `Gather` hands it to a gathered object; none when the canvas has none, or the object stands too deep.
    static std::optional<engine::widgets::Frame> FrameAt(const OnCanvas& measured, std::size_t index);
    /// Measures again what changed on the canvas since it was measured.
    void Remeasure(OnCanvas& measured);
    static void Flatten(std::span<const OnCanvas> canvases, std::vector<Drawn>& all);
    /// Whether the rectangle at `outer` takes in the one at `inner`, which then adds nothing to the outline.
    static bool Takes(std::span<const Drawn> all, std::size_t outer, std::size_t inner);
    /// One that the rectangle at `index` lies within, other than itself; -1 for none.
    static int Within(std::span<const Drawn> all, std::size_t index);
    /// Finds for each what it lies within, and combines.
    static void Combine(std::span<const Drawn> all, const Parts& parts, std::vector<int>& within, Rects& rects);
    /// As `Combine`, given what each lies within.
    static void Sort(std::span<const Drawn> all, std::span<const int> within, const Parts& parts, Rects& rects);
    /// Of `all`, as `flat` moves in: what lies within another is looked for again only where either rectangle moved.
    void Recombine(const Parts& parts);

    std::vector<Role> roles;
    std::vector<Role> given;
    std::vector<OnCanvas> canvases;
    std::vector<OnCanvas> next;
    std::vector<Drawn> all;  ///< Of every canvas, as last combined.
    std::vector<Drawn> flat;
    std::vector<int> within;  ///< For each of `all`, one that it lies within; -1 for none.
    std::vector<std::size_t> moved;
    std::vector<bool> hasMoved;
    std::vector<const engine::SceneObject*> changed;
    std::vector<std::size_t> again;
    std::pair<std::size_t, std::size_t> partCounts;  ///< Of `givesWay` and `clearSights`, as last combined.
    Rects rects;
};
