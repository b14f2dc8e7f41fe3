#pragma once
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/inspection.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

/// A ring or an arrow in the world that shows the player where to go, and that nothing may be drawn over: the world's
/// labels move off it, its cards and badges fade over it, the list of what the player carries fades where it lies
/// under it, and under the rest of the HUD it counts as out of view, so that its edge pointer shows.
class InSight : public engine::Component {
public:
    static void Describe(engine::Type<InSight>& type);

    /// Where its model or its line is drawn in this frame, through the game's camera; none when none of it reaches the
    /// screen.
    std::optional<engine::widgets::PixelRect> ScreenRect() const;

    /// The rectangles of all that show now, in no particular order.
    static void ShownRects(std::vector<engine::widgets::PixelRect>& into);

private:
    void OnCreate() override;

    engine::Ref<engine::MeshRenderer> renderer;
    engine::Ref<engine::LineRenderer> line;  ///< A stretch of a ring drawn as a ribbon, in place of a model.
};
