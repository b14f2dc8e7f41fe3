#pragma once
#include "engine/math/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/routine.h"

enum class CustomTransitionType {
    Linear,    ///< Once; it calls back one frame after its last write.
    Looping,   ///< Over and over.
    PingPong,  ///< There and back within its duration, for ever.
};

/// Which part of a vector a curve drives.
enum class CustomTransitionAxis { All, X, Y, Z };

/// Writes one property of one target once a frame, when `CustomAnimator` plays it. It holds no progress of its own.
///
/// Given a duration, a start and an end, it is in *lerp mode*: the curve maps progress (0 to 1) to the share of the
/// way. Given only a curve, it is in *curve mode*: the curve maps seconds to the value itself, up to its last key.
class CustomTransition {
public:
    using Type = CustomTransitionType;
    using Axis = CustomTransitionAxis;
    using Callback = engine::Callback<>;

    virtual ~CustomTransition() = default;

    float Duration() const { return duration; }
    bool CurveBased() const { return curveBased; }

    /// Its first step already moves on by this frame's length. The transition must outlive the routine.
    engine::Routine Run(bool unscaledTime) const;

protected:
    /// Lerp mode.
    CustomTransition(float duration, engine::Curve curve, Callback callback, Type type);
    /// Curve mode.
    CustomTransition(engine::Curve curve, Callback callback, Type type);

    /// `factor` is the curve's value, so it may overshoot 0 and 1.
    virtual void UpdateLerp(float factor) const = 0;
    /// Only for the kinds that have a curve mode.
    virtual void UpdateCurveBased(float /*value*/) const {}

private:
    float Stride(float seconds) const;
    float TurningPoint() const;

    float duration;
    engine::Curve curve;
    Type type;
    Callback callback;
    bool curveBased = false;
};

/// Writes nothing: a timer, or a way to stretch a sequence.
class TransitionWait final : public CustomTransition {
public:
    explicit TransitionWait(float duration, Callback callback = {});

private:
    void UpdateLerp(float) const override {}
};
