#pragma once
#include "engine/scene/component.h"

/// What both ways of collecting idle money look like.
namespace CollectionEffects {

/// A random place in the upper half of a circle.
engine::Vec3 Scatter(float radius);

/// Throws a money icon to `burst`, a local position, from where it jumps to the money counter's left edge.
void FlyToCounter(engine::SceneObject& icon, engine::Vec3 burst, engine::Callback<> onLanded);

/// Widens `button`, if it has a `LayoutElement`, over its neighbour in a row, and then switches that off.
void WidenOver(const engine::SceneObject& button, engine::Ref<engine::SceneObject> neighbour, float width);
/// Brings a widening to its end at once.
void FinishWidening(const engine::SceneObject& button);

}  // namespace CollectionEffects
