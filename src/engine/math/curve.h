#pragma once
#include <span>
#include <vector>

namespace engine {

/// The cubic from `from` to `to` at `t` in [0, 1]. The tangents are changes over the whole way.
template <class T>
constexpr T Hermite(T from, T leaving, T to, T arriving, float t) {
    const float rest = 1 - t;
    return rest * rest * ((1 + 2 * t) * from + t * leaving) + t * t * ((3 - 2 * t) * to - rest * arriving);
}

/// A cubic Hermite curve that holds its end values. An empty one reads 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// In order of time.
    std::span<const Key> Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace engine
