#pragma once
#include <algorithm>
#include <numbers>

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) {
    return degrees * (Pi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / Pi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
/// Unlike `std::clamp`, harmless when `min` is above `max`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

/// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.f : -1.f;
}

float MoveTowards(float from, float to, float maxStep);
float SmoothStep(float from, float to, float t);
/// A critically damped spring; `velocity` carries its state from call to call.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float delta);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour. These three saturate, and read NaN as 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

}  // namespace engine
