#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/inspection.h"

class WorldLabel;

namespace engine {
class CanvasGroup;
class Graphic;
class Text;
}  // namespace engine

/// Sits beside the screens and keeps the world's canvases readable round them. A label (`WorldLabel`) moves out from
/// under the HUD, in from the screen's edge and off the labels that rank before it, and fades a little in front of the
/// player, though never so far that one the player must read gets faint. Any other canvas in the world fades where a
/// shown HUD element covers it, but for the parts of the HUD that give way themselves: those fade where a marker to
/// stand on, or a label, lies under them.
///
/// A label keeps the way out that it was given for as long as that still serves, and goes home only once home is
/// clear by a margin, so that it does not jump from frame to frame as the camera moves. A new way is looked for only
/// when the old one fails.
///
/// It keeps what it measured of the world's canvases until a canvas's revision or frame changes, and the HUD's
/// objects as it gathered them until their canvas's layout does: in between it measures again only what moved,
/// faded or took a new text. The HUD mostly stands still, and so do most of the world's canvases.
class HudClearance : public engine::Component {
public:
    static void Describe(engine::Type<HudClearance>& type);

private:
    using PixelRect = engine::widgets::PixelRect;

    /// A screen canvas as it was when the HUD was gathered.
    struct Gathered {
        const engine::Canvas* canvas;
        std::uint64_t revision;
        std::uint64_t layoutRevision;
        float fade;

        bool operator==(const Gathered&) const = default;
    };
    /// An object of the HUD, as it was when gathered, in the order that a visit takes. Kept only while the same
    /// objects stand on the same canvases (`Canvas::LayoutRevision`), and only with widgets on it or below it.
    struct HudObject {
        const engine::SceneObject* object;
        const engine::Canvas* canvas;  ///< Of a canvas's own object; otherwise none.
        int parent;                    ///< Its index, for all but a canvas's own object.
        int firstWidget;               ///< Its enabled widgets, in `hudWidgets`.
        int widgetCount;
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
        engine::widgets::Frame entered;  ///< Before its own widgets have affected it.
        engine::widgets::Frame frame;
        bool moved;  ///< In this gathering: its frame is not what it was.
    };
    /// A graphic of the HUD, and the rectangle that it keeps clear.
    struct HudGraphic {
        int at;  ///< Its object, in `hudObjects`.
        engine::Widget* widget;
        const engine::Graphic* graphic;
        const engine::Text* text;  ///< When it is one.
        int part;                  ///< Of `givesWay`, or -1.
        float alpha;
        std::string content;
        std::optional<PixelRect> rect;  ///< None when it shows nothing to keep clear of.
        int within = 0;                 ///< How many others its rectangle lies within, as `hud` goes.
        bool fresh = false;             ///< Counted afresh in this gathering.
    };
    enum class HudChange { None, Moved, Rearranged };
    /// What was measured of a canvas in the world, as long as the key still holds.
    struct Measured {
        std::uint64_t revision = 0;
        engine::Mat4 place{0};  ///< Its object's, as drawn.
        engine::Mat4 view{0};   ///< The camera's.
        engine::Vec2 screen{0};
        bool framed = false;               ///< Whether it had a frame at all.
        PixelRect own;                     ///< Its own rectangle.
        std::optional<PixelRect> unfaded;  ///< What shows of it, measured as if it had not faded.
        bool unfadedKnown = false;
        std::uint64_t lastUsed = 0;  ///< The frame, by `frames`.
    };

    void OnLateFrame() override;
    void OnDisable() override;

    /// What may show otherwise on the screen's canvases than when the HUD was last gathered.
    HudChange HudChanged();
    void GatherHud(HudChange change);
    /// Adds an object with all below it that the HUD keeps clear; false when none of it counts.
    bool Gather(const engine::SceneObject& object, const engine::Canvas* canvas, int parent,
                const engine::widgets::Frame& entered, int part);
    /// Brings what was gathered up to date with the poses, alphas and texts of this frame.
    void Refresh();
    std::optional<PixelRect> KeptClear(const HudGraphic& graphic, const engine::widgets::Frame& frame) const;
    /// Up to date for this frame.
    Measured& MeasuredOf(engine::Canvas& canvas);
    const std::optional<PixelRect>& UnfadedRectOf(engine::Canvas& canvas, Measured& measured) const;
    void Place(WorldLabel& label, engine::Canvas& canvas);
    /// Whether a rectangle lies on the screen, clear of the HUD and of the labels placed so far, by `margin` pixels.
    bool Fits(const PixelRect& rect, float margin) const;
    /// The shortest way, in pixels, that makes the rectangle fit; none when nothing does.
    std::optional<engine::Vec2> WayOut(const PixelRect& rect);
    std::optional<PixelRect> PlayerRect() const;
    /// Whether a canvas that is no label stands near enough to the HUD to look at what is on it. Its own rectangle
    /// tells so, without a visit to all that it holds: most stand well away.
    bool NearHud(const Measured& measured) const;
    void FadeTo(engine::Canvas& canvas, float alpha) const;

    float coveredAlpha = 0.2f;   ///< Of a plain canvas under the HUD.
    float frontAlpha = 0.45f;    ///< Of a sign in front of the player: enough to read, and to see who is behind.
    float readableAlpha = 0.6f;  ///< The least that a label the player must read is drawn at.
    float fadeSeconds = 0.15f;   ///< From clear to solid, in real time.
    float gap = 6;               ///< Pixels kept between a label and the HUD, another label or the screen's edge.
    float hysteresis = 16;       ///< Pixels by which home must be clear before a label that moved goes back.
    /// Parts of the HUD that the world shows through, such as the joystick under the finger.
    std::vector<engine::Ref<engine::SceneObject>> seeThrough;
    /// Parts of the HUD, such as the list of what the player carries, that fade rather than hide a marker under them.
    std::vector<engine::Ref<engine::CanvasGroup>> givesWay;
    float givenWayAlpha = 0.3f;  ///< Of such a part over a marker or a label.

    std::vector<engine::Canvas*> screens;  ///< The screen's canvases in this frame, from back to front.
    std::vector<Gathered> gathered;        ///< As they were when the HUD was gathered.
    std::vector<Gathered> now;
    engine::Vec2 gatheredScreen{0};
    std::unordered_map<const engine::Canvas*, Measured> measured;
    std::uint64_t frames = 0;
    std::optional<engine::Mat4> view;  ///< Of the game's camera, in this frame.

    std::vector<HudObject> hudObjects;
    std::vector<engine::Widget*> hudWidgets;
    std::vector<HudGraphic> hudGraphics;

    /// The graphics whose rectangles changed in this gathering, with what they were.
    std::vector<std::pair<std::size_t, std::optional<PixelRect>>> changed;
    std::vector<PixelRect> firm;                      ///< What the HUD showed, but for the parts that give way.
    std::vector<std::optional<PixelRect>> givingWay;  ///< Round each part that gives way, when it shows.
    std::vector<PixelRect> markers;                   ///< The markers on the floor, as shown in this frame.
    std::vector<PixelRect> hud;                       ///< The same without what lies within another.
    std::vector<PixelRect> placed;                    ///< The labels placed so far in this frame.
    std::vector<std::pair<int, engine::Ref<WorldLabel>>> labels;  ///< By rank, for this frame.
    std::optional<PixelRect> player;
    std::vector<float> across;  ///< Ways that a label might move, in pixels.
    std::vector<float> up;
};
