/*
 * Builds curves from keys that hold a time, a value, and an incoming and an outgoing tangent. The
 * ready-made curves are local statics, built at height 1 on first use and then shared by
 * reference.
 */
#include "core/helpers/curves.h"

using engine::Curve;

namespace Curves {

const Curve& Straight() {
    static const Curve curve = CreateStraightCurve(1);
    return curve;
}

const Curve& Linear() {
    static const Curve curve = CreateLinearCurve(1);
    return curve;
}

const Curve& Smooth() {
    static const Curve curve = CreateSmoothCurve(1);
    return curve;
}

const Curve& EaseIn() {
    static const Curve curve = CreateEaseInCurve(1);
    return curve;
}

const Curve& EaseOut() {
    static const Curve curve = CreateEaseOutCurve(1);
    return curve;
}

const Curve& Wave() {
    static const Curve curve = CreateWaveCurve(1);
    return curve;
}

Curve CreateStraightCurve(float height) {
    return Curve({{0, height, 0, 0}, {1, height, 0, 0}});
}

Curve CreateLinearCurve(float height) {
    return Curve({{0, 0, 1, 1}, {1, height, 1, 1}});
}

Curve CreateSmoothCurve(float height) {
    return Curve({{0, 0, 0, 0}, {1, height, 0, 0}});
}

Curve CreateEaseInCurve(float height) {
    return Curve({{0, 0, 0, 0}, {1, height, 1, 1}});
}

Curve CreateEaseOutCurve(float height) {
    return Curve({{0, 0, 1, 1}, {1, height, 0, 0}});
}

Curve CreateWaveCurve(float height) {
    // Zero tangents level the curve off at both ends and at the peak.
    return Curve({{0, 0, 0, 0}, {0.5f, height, 0, 0}, {1, 0, 0, 0}});
}

Curve CreateSmoothInverseCurve(float height) {
    return Curve({{0, height, 0, 0}, {1, 0, 0, 0}});
}

void SetCurveLinear(Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Curve::Key& key : curve.Keys()) {
        float slope = 0;
        // The first key has no segment before it, and a key at the same time as the last would
        // divide by zero; both keep an incoming slope of 0.
        if (!keys.empty() && key.time > keys.back().time) {
            slope = (key.value - keys.back().value) / (key.time - keys.back().time);
            // Both ends of a segment need the same slope to make it straight: keys (0, 0) and (2,
            // 6) each get 3 on the sides that face each other.
            keys.back().outTangent = slope;
        }
        keys.push_back({key.time, key.value, slope, 0});
    }
    curve = Curve(std::move(keys));
}

}  // namespace Curves
