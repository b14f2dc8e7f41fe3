#pragma once
#include "engine/widgets/widget.h"

namespace engine::widgets {

/// The two steps of laying out, for `Canvas` and `LayoutGroup`: an object is measured, and then placed.
class Layout {
public:
    /// The size that `object` wants inside a parent of size `room`.
    static Vec2 Measure(const SceneObject& object, Vec2 room);
    /// Gives it that size and a home in its parent, and lays out everything active below it.
    static void Place(const SceneObject& object, Vec2 size, Vec2 home);
    /// The same for an object that stays where it is.
    static void Resize(const SceneObject& object, Vec2 size);

    /// What an object that takes no part in a layout just now would measure.
    static Vec2 Estimate(const SceneObject& object);
};

}  // namespace engine::widgets
