#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/inspection.h"

/// Sits on the HUD and keeps the world's canvases readable round it, every frame: a canvas in the world fades where
/// a shown HUD element covers it, an order moves out from under the HUD instead, an offer fades where it covers an
/// order, and a label fades where it stands in front of the player.
class HudClearance : public engine::Component {
public:
    static void Describe(engine::Type<HudClearance>& type);

private:
    void OnLateFrame() override;
    void OnDisable() override;

    void GatherHud();
    /// How far the rectangle must move, in pixels, to clear the HUD without leaving the screen; zero when it cannot.
    engine::Vec2 WayOut(engine::widgets::PixelRect rect);
    std::optional<engine::widgets::PixelRect> PlayerRect() const;

    float coveredAlpha = 0.2f;  ///< Of a label under the HUD or over an order.
    float frontAlpha = 0.45f;   ///< Of a label in front of the player: enough to read, and to see who is behind.
    float fadeSeconds = 0.15f;  ///< From clear to solid, in real time.
    float gap = 6;              ///< Pixels kept between an order and the HUD.
    /// Parts of the HUD that the world shows through, such as the joystick under the finger.
    std::vector<engine::Ref<engine::SceneObject>> seeThrough;

    std::vector<engine::widgets::PixelRect> hud;
    std::vector<engine::widgets::PixelRect> elements;
    std::vector<engine::widgets::PixelRect> orders;
    std::vector<float> across;  ///< Ways that an order might move, in pixels.
    std::vector<float> up;
};
