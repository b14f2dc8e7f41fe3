#pragma once
#include <span>
#include <vector>

namespace engine {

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
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// In order of time.
    std::span<const Key> Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace engine
