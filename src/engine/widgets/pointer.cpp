/*
 * Turns touches into calls on handlers. A finger that comes down on a widget gets a `Press`, which
 * fixes at that moment who hears of the press and who of a drag; later touches with the same
 * finger id are routed to it until the finger lifts or is cancelled. Hit tests and local points
 * come from visiting the widgets with their frames, so they follow what is laid out at the time of
 * the call.
 */
#include "engine/widgets/pointer.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/guard.h"
#include "engine/widgets/draw/frame.h"

namespace engine::Pointer {
namespace {

/// How far a finger may wander, in screen widths, before its press becomes a drag.
constexpr float DragThreshold = 0.02f;

/// The object itself or its nearest ancestor, on the same canvas, that has an enabled `Handler`.
template <class Handler>
Ref<SceneObject> NearestWith(const Ref<Widget>& widget) {
    for (Ref<SceneObject> object = widget ? &widget->Object() : nullptr; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
        // The canvas's own object has been searched by now; its ancestors are not.
        if (object->GetComponent<Canvas>()) break;
    }
    return {};
}

template <class Handler, class Call>
void Tell(const Ref<SceneObject>& object, Call call) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        // Checked just before each call, because an earlier handler may have disabled this one.
        if (component && component->IsEnabled()) Guard("touch", component, [&] { std::invoke(call, *handler); });
    }
}

/// One finger, from when it comes down on a widget until it lifts.
class Press {
public:
    // The two searches are separate, so they may find different objects: for a button inside a
    // scroll view, the button is pressed and the view is dragged.
    Press(const Touch& touch, const Ref<Widget>& widget)
        : fingerId(touch.fingerId),
          start(touch.position),
          pressed(NearestWith<PointerHandler>(widget)),
          dragged(NearestWith<DragHandler>(widget)) {
        Tell<PointerHandler>(pressed, &PointerHandler::OnPointerDown);
    }

    int FingerId() const { return fingerId; }

    void Follow(Vec2 pixel) {
        // Without a drag handler, or while its object is not shown, the movement is ignored and
        // the press stays as it is.
        const std::optional<Vec2> point = dragged ? LocalPoint(*dragged, pixel) : std::nullopt;
        if (!point) return;
        if (!dragging) {
            // On a screen 1000 pixels wide the finger must go more than 20 from where it came
            // down, in a straight line.
            const bool travelled = Distance(pixel, start) > DragThreshold * float(Screen::Width());
            if (!travelled && !dragged->GetComponent<DragHandler>()->DragsAtOnce()) return;
            dragging = true;
            // Clearing `pressed` keeps `End` from sending a second `OnPointerUp` or a click. When
            // one object handles both, it stays pressed and can still be clicked after a drag.
            if (pressed != dragged) Tell<PointerHandler>(std::exchange(pressed, {}), &PointerHandler::OnPointerUp);
            Tell<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnBeginDrag(*point); });
        }
        // The first `OnDrag` follows `OnBeginDrag` at once, with the same point.
        Tell<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnDrag(*point); });
    }

    // A cancelled touch ends the drag and the press in the same way, but never clicks.
    void End(const Touch& touch) const {
        // Decided first: letting go may make the widget spring back to another size.
        const bool click = touch.phase == TouchPhase::Ended && pressed &&
                           NearestWith<PointerHandler>(WidgetAt(touch.position)) == pressed;
        if (dragging) Tell<DragHandler>(dragged, &DragHandler::OnEndDrag);
        Tell<PointerHandler>(pressed, &PointerHandler::OnPointerUp);
        if (click) Tell<PointerHandler>(pressed, &PointerHandler::OnPointerClick);
    }

private:
    int fingerId;
    Vec2 start;
    Ref<SceneObject> pressed;
    Ref<SceneObject> dragged;
    bool dragging = false;
};

PerRun<std::vector<Press>> presses;

}  // namespace

// Each hit replaces the one before, so the widget visited last wins. This relies on the visit
// going from back to front. The edges count as inside: a width of 100 takes in -50 to 50.
Ref<Widget> WidgetAt(Vec2 pixel) {
    Ref<Widget> frontmost;
    widgets::VisitAll([&](Widget& widget, const widgets::Frame& frame) {
        if (!frame.touchable || !widget.CatchesTouches()) return;
        const std::optional<Vec2> point = frame.PointAt(pixel);
        if (!point || !frame.Keeps(*point)) return;
        const Vec2 beyond = glm::abs(*point) - widget.PlacedSize() / 2.f;
        if (beyond.x <= 0 && beyond.y <= 0) frontmost = widget;
    });
    return frontmost;
}

// Goes through the object's whole canvas to find its frame. If the visit does not reach the
// object, the result stays empty.
std::optional<Vec2> LocalPoint(const SceneObject& object, Vec2 pixel) {
    const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
    if (!canvas) return {};
    std::optional<Vec2> point;
    widgets::Visit(*canvas, [&](const Widget& widget, const widgets::Frame& frame) {
        if (&widget.Object() == &object) point = frame.PointAt(pixel);
    });
    return point;
}

bool IsOverInterface(int fingerId) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return touch != touches.end() && WidgetAt(touch->position);
}

void Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A finger that starts beside every widget gets no press, even if it slides onto one
            // later.
            if (const Ref<Widget> widget = WidgetAt(touch.position)) presses->emplace_back(touch, widget);
        }
        const auto press = std::ranges::find(*presses, touch.fingerId, &Press::FingerId);
        if (press == presses->end()) continue;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            press->End(touch);
            presses->erase(press);
        } else {
            // A touch that has just begun gets here too, so a handler that `DragsAtOnce` starts
            // its drag in the same update.
            press->Follow(touch.position);
        }
    }
}

}  // namespace engine::Pointer
