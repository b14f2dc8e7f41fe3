#pragma once
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/inspection.h"
#include "ui/labels/canvas_labels.h"
#include "ui/labels/canvas_rects.h"
#include "ui/labels/hud_rects.h"

class WorldLabel;

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

/// Sits beside the screens and keeps the world's canvases readable round them. A label (`WorldLabel`) moves out from
/// under the HUD, in from the screen's edge and off the labels that rank before it, and fades a little in front of the
/// player, though never so far that one the player must read gets faint. Any other canvas in the world fades where a
/// shown HUD element covers it, but for the parts of the HUD that give way themselves: those fade where a marker to
/// stand on, or a label, lies under them. Nothing of the HUD that may stand over the play, such as a boost's button,
/// is drawn over a ring or an arrow: it fades there as those parts do.
///
/// A label keeps the way out that it was given for as long as that still serves, and goes home only once home is
/// clear by a margin, so that it does not jump from frame to frame as the camera moves. A new way is looked for only
/// when the old one fails.
///
/// It keeps what it measured of the HUD (`HudRects`) and of the world's canvases (`CanvasRects`), and which of those
/// are labels (`CanvasLabels`), until what that depends on changes: the HUD mostly stands still, and so do most of the
/// world's canvases.
class HudClearance : public engine::Component {
public:
    static void Describe(engine::Type<HudClearance>& type);

    /// Those that it was given.
    HudRects::Parts Parts() const {
        return {.seeThrough = seeThrough, .givesWay = givesWay, .clearSights = clearSights, .hides = hides};
    }
    /// What the parts of the HUD that hide covered in the last frame.
    const std::vector<engine::widgets::PixelRect>& Hiding() const { return hudRects.Kept().hiding; }

private:
    using PixelRect = engine::widgets::PixelRect;

    void OnLateFrame() override;
    void OnDisable() override;

    void Place(WorldLabel& label, engine::Canvas& canvas);
    /// Whether a rectangle lies on the screen, clear of the HUD and of the labels placed so far, by `margin` pixels.
    bool Fits(const PixelRect& rect, float margin) const;
    /// The shortest way, in pixels, that makes the rectangle fit; none when nothing does.
    std::optional<engine::Vec2> WayOut(const PixelRect& rect);
    std::optional<PixelRect> PlayerRect() const;
    /// Whether a canvas that is no label stands near enough to the HUD to look at what is on it. Its own rectangle
    /// tells so, without a visit to all that it holds: most stand well away.
    bool NearHud(const CanvasRects::Rects& rects) const;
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
    /// Buttons and panels that stand over the play, and that fade over a ring or an arrow, as those parts do.
    std::vector<engine::Ref<engine::CanvasGroup>> clearSights;
    float givenWayAlpha = 0.3f;  ///< Of such a part over what it gives way to.
    /// The HUD's own buttons and panels, under which a ring or an arrow in the world counts as out of view.
    std::vector<engine::Ref<engine::SceneObject>> hides;

    HudRects hudRects;
    CanvasRects canvasRects;
    CanvasLabels canvasLabels;
    engine::Mat4 view{0};            ///< Of the game's camera, in this frame; nothing without one.
    std::vector<PixelRect> markers;  ///< The markers on the floor, as shown in this frame.
    std::vector<PixelRect> sights;   ///< The rings and arrows that show in this frame, which nothing may cover.
    std::vector<PixelRect> placed;   ///< The sights, and the labels placed so far in this frame.
    std::vector<std::pair<int, engine::Ref<WorldLabel>>> labels;  ///< By rank, for this frame.
    std::optional<PixelRect> player;
    std::vector<float> across;  ///< Ways that a label might move, in pixels.
    std::vector<float> up;
};
