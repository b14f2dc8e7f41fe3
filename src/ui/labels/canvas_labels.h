#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {
class Canvas;
}
class WorldLabel;

/// The active and enabled canvases, as `engine::Canvas::All` lists them, each with the label that it is, if any.
///
/// It keeps them while that list stays the same and no label has been made, switched on or off, or destroyed
/// (`WorldLabel::Changes`): most frames nothing has, and the clearance need not look through each canvas's components.
/// `Fresh` looks at every canvas again and keeps nothing: `Update` gives what it gives.
class CanvasLabels {
public:
    struct Seen {
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<WorldLabel> label;

        bool operator==(const Seen&) const = default;
    };

    const std::vector<Seen>& Update();
    static std::vector<Seen> Fresh();
    void Clear() { seen.clear(); }

private:
    static void Look(std::vector<Seen>& seen);

    std::vector<Seen> seen;
    std::uint64_t labelChanges = 0;  ///< As it was when they were looked at.
};
