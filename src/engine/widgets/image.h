#pragma once
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace engine {

class Texture;

/// Shows its texture, or else its sprite (which keeps its shape), or else a plain or rounded panel.
class Image final : public Graphic {
public:
    /// How a fill amount below 1 hides part of it. `Bar` shortens a panel and keeps its ends round. The radial ones
    /// start at the top.
    enum class Fill { LeftToRight, BottomToTop, Bar, Clockwise, CounterClockwise };

    static void Describe(Type<Image>& type);

    const engine::Sprite& Sprite() const { return sprite; }
    void SetSprite(engine::Sprite newSprite) { sprite = std::move(newSprite); }
    const Asset<engine::Texture>& Texture() const { return texture; }
    void SetTexture(Asset<engine::Texture> newTexture) { texture = std::move(newTexture); }

    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    void Draw(widgets::Painter& painter) override;
    void DrawWhole(widgets::Painter& painter) const;
    void DrawPanel(widgets::Painter& painter) const;
    void DrawSweep(widgets::Painter& painter) const;

    engine::Sprite sprite;
    Asset<engine::Texture> texture;
    Fill fill = Fill::LeftToRight;
    float fillAmount = 1;

    // Of a panel.
    float radius = 0;
    engine::Color gradient;  ///< Multiplies the colour toward the bottom.
    float lip = 0;           ///< Height of the darker edge below, which makes it look raised.
    float shadow = 0;        ///< How far its soft shadow reaches.
    float ring = 0;          ///< When set it is hollow, and this thick.
};

}  // namespace engine
