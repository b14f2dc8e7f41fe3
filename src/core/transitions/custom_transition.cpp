#include "core/transitions/custom_transition.h"

#include <limits>

#include "core/helpers/curves.h"
#include "engine/scene/time.h"

CustomTransition::CustomTransition(float duration, engine::Curve curve, Callback callback, Type type)
    : duration(duration), curve(std::move(curve)), type(type), callback(std::move(callback)) {}

CustomTransition::CustomTransition(engine::Curve curve, Callback callback, Type type)
    : CustomTransition(curve.IsEmpty() ? 0 : curve.Keys().back().time, curve, std::move(callback), type) {
    curveBased = true;
}

engine::Routine CustomTransition::Run(bool unscaledTime) const {
    const float end = TurningPoint();
    float t = 0;
    bool returning = false;
    while (t < end || type != Type::Linear) {
        const float stride = Stride(unscaledTime ? engine::Time::RealDelta() : engine::Time::Delta());
        if (t < end && !returning) {
            t += stride;
        } else if (type == Type::Looping) {
            t = 0;
        } else {
            t -= stride;
            returning = t > 0;
        }

        if (curveBased) {
            UpdateCurveBased(curve.Evaluate(t));
        } else {
            UpdateLerp(curve.Evaluate(t));
        }
        co_await engine::NextFrame{};
    }
    callback();
}

/// How far the curve's time moves in so many seconds.
float CustomTransition::Stride(float seconds) const {
    if (curveBased) return seconds;
    // Not infinity, from which a ping-pong could not come back.
    if (duration <= 0) return std::numeric_limits<float>::max();
    return seconds / (type == Type::PingPong ? duration / 2 : duration);
}

/// The curve's time at which a pass is over. A ping-pong in curve mode plays only the first half of its curve.
float CustomTransition::TurningPoint() const {
    if (!curveBased) return 1;
    return type == Type::PingPong ? duration / 2 : duration;
}

TransitionWait::TransitionWait(float duration, Callback callback)
    : CustomTransition(duration, Curves::Linear(), std::move(callback), Type::Linear) {}
