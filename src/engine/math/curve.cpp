/*
 * Keeps keys sorted by time and evaluates the cubic between the two around a given time.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
    // Stable, so keys that share a time keep their given order and form a step.
    std::ranges::stable_sort(keys, {}, &Key::time);
}

Curve Curve::Constant(float value) {
    return Curve({Key{0, value}});
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly after `time`. At a shared time the last of those keys therefore
    // applies, and `span` below is never 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    // Tangents are stored per unit of time, while `Hermite` wants the change over the whole span.
    return Hermite(from.value, from.outTangent * span, next->value, next->inTangent * span, (time - from.time) / span);
}

}  // namespace engine
