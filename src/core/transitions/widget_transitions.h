/*
 * Blends one property of a UI widget between two ends, or lets a curve drive it directly. The
 * shared template keeps the target and the ends and turns a factor into a value, while each final
 * class hands the value to one setter. The base class's routine picks the lerp or the curve update
 * for every frame. Widget types are only declared here, so code that calls them belongs in the
 * source file.
 */
#pragma once
#include "core/transitions/custom_transition.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine

/// What the transitions of a widget's property have in common: a target, a start and an end.
template <class Widget, class Value>
class WidgetTransition : public CustomTransition {
public:
    WidgetTransition(engine::Ref<Widget> target, float duration, Value start, Value end, engine::Curve curve,
                     Callback callback = {}, Type type = Type::Linear)
        : CustomTransition(duration, std::move(curve), std::move(callback), type),
          target(target),
          start(start),
          end(end) {}

protected:
    // Protected, and an inheriting `using` keeps it so. A kind that overrides `UpdateCurveBased`
    // has to offer a public constructor of its own to open curve mode.
    WidgetTransition(engine::Ref<Widget> target, engine::Curve curve, Callback callback, Type type)
        : CustomTransition(std::move(curve), std::move(callback), type), target(target) {}

    // Does not clamp: from 2 to 4, a factor of 1.5 gives 5. Kinds that must stop at their ends
    // clamp the factor first.
    Value At(float factor) const { return engine::LerpUnclamped(start, end, factor); }

    engine::Ref<Widget> target;

private:
    Value start{};
    Value end{};
};

class TransitionAnchoredPosition final : public WidgetTransition<engine::RectTransform, engine::Vec2> {
public:
    using WidgetTransition::WidgetTransition;
    /// `Axis::Z` drives both axes, as `Axis::All` does.
    TransitionAnchoredPosition(engine::Ref<engine::RectTransform> rect, Axis axis, engine::Curve curve,
                               Callback callback = {}, Type type = Type::Linear)
        : WidgetTransition(rect, std::move(curve), std::move(callback), type), axis(axis) {}

private:
    void UpdateLerp(float factor) const override;
    void UpdateCurveBased(float value) const override;

    // Read in curve mode only; a lerp writes both coordinates.
    Axis axis = Axis::All;
};

class TransitionSizeDelta final : public WidgetTransition<engine::RectTransform, engine::Vec2> {
public:
    using WidgetTransition::WidgetTransition;

private:
    void UpdateLerp(float factor) const override;
};

template <class Widget>
class AlphaTransition final : public WidgetTransition<Widget, float> {
public:
    using WidgetTransition<Widget, float>::WidgetTransition;
    AlphaTransition(engine::Ref<Widget> target, engine::Curve curve, engine::Callback<> callback = {},
                    CustomTransitionType type = CustomTransitionType::Linear)
        : WidgetTransition<Widget, float>(target, std::move(curve), std::move(callback), type) {}

private:
    // Both modes end in the same setter: here the factor first becomes an alpha, while in curve
    // mode the curve's value already is one. `this->` is required because the base class depends
    // on the template parameter.
    void UpdateLerp(float factor) const override { UpdateCurveBased(this->At(factor)); }
    void UpdateCurveBased(float alpha) const override;
};

using TransitionTextAlpha = AlphaTransition<engine::Text>;
using TransitionCanvasGroupAlpha = AlphaTransition<engine::CanvasGroup>;

/// Stops at its ends where the curve overshoots.
class TransitionGraphicColor final : public WidgetTransition<engine::Graphic, engine::Color> {
public:
    using WidgetTransition::WidgetTransition;

private:
    void UpdateLerp(float factor) const override;
};

/// Stops at its ends where the curve overshoots.
class TransitionImageFill final : public WidgetTransition<engine::Image, float> {
public:
    using WidgetTransition::WidgetTransition;

private:
    void UpdateLerp(float factor) const override;
};
