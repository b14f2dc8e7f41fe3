/*
 * Provides stepping, smoothing, wrapping and rounding for single numbers, used in turn by the
 * vector and rotation code.
 */
#include "engine/math/scalar.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Converting a double outside the range of int is undefined, so it is clamped first; NaN would
// pass through the clamp and is caught separately.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta) {
    constexpr float ShortestSmoothTime = 1e-4f;
    const float stiffness = 2 / std::max(smoothTime, ShortestSmoothTime);
    // The exact solution for a still target, so two steps of half the time end where one whole
    // step does, apart from rounding.
    const float decay = std::exp(-stiffness * delta);
    const float offset = from - to;
    // Needs the old velocity, so this comes before the update.
    const float drift = (velocity + stiffness * offset) * delta;
    velocity = (velocity - stiffness * drift) * decay;
    return to + (offset + drift) * decay;
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // The floor makes negatives wrap upward: -30 with a length of 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which belongs at 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exactly half a turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

}  // namespace engine
