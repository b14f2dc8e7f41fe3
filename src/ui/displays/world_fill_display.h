#pragma once
#include "ui/displays/world_display.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

/// A display in the world that fills along a curve.
class WorldFillDisplay : public WorldDisplay {
public:
    static void Describe(engine::Type<WorldFillDisplay>& type);

protected:
    /// Gives the share that is now filled.
    float ShowProgress(float amount);

    engine::Ref<engine::Image> fillImage;

private:
    engine::Ref<engine::Component> Body() const override;

    engine::Ref<engine::RectTransform> rect;
    engine::Curve fillCurve;
};
