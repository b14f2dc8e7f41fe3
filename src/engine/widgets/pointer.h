#pragma once
#include <optional>

#include "engine/widgets/widget.h"

namespace engine {

/// For a component that wants presses. They go to all the handlers of one object: the touched one, or its nearest
/// ancestor that has any. Points are in pixels.
class PointerHandler {
public:
    virtual void OnPointerDown() {}
    /// Also when the press turns into a drag of something else.
    virtual void OnPointerUp() {}
    /// After `OnPointerUp`, when the finger lifts over the object that it came down on.
    virtual void OnPointerClick() {}

protected:
    ~PointerHandler() = default;
};

/// For a component that follows a finger which came down on or below its object. Points are in its own space.
class DragHandler {
public:
    /// Otherwise the drag starts only once the finger has travelled a little.
    virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 point) = 0;
    virtual void OnEndDrag() {}

protected:
    ~DragHandler() = default;
};

/// Hands touches to the widgets under them. Needs no GL.
namespace Pointer {

/// The frontmost widget that catches touches at that pixel.
Ref<Widget> WidgetAt(Vec2 pixel);
/// The point of a widget's object, in its own space, that lies under a pixel. None when it is not shown.
std::optional<Vec2> LocalPoint(const SceneObject& object, Vec2 pixel);
/// False for a finger that is not on the screen in this frame.
bool IsOverInterface(int fingerId);

/// For the frame loop, after the input.
void Update();

}  // namespace Pointer
}  // namespace engine
