#pragma once
#include <optional>
#include <vector>

#include "engine/widgets/text.h"

/// What a player could see of the interface, for the driver and for tests. Needs no GL.
namespace engine::widgets {

/// The pixel at which an object's middle shows; none when it is hidden, clear, masked or off the screen.
std::optional<Vec2> ShownCenterOf(const SceneObject& object);

/// The labels that have a text and reach onto the screen, from back to front.
std::vector<Ref<Text>> ShownTexts();

}  // namespace engine::widgets
