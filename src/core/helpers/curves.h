#pragma once
#include "engine/math/curve.h"

namespace engine {
template <class T>
class Type;
}

/// Ready-made curves over the times 0 to 1, for code that animates without an authored one.
namespace Curves {

/// 1 throughout.
const engine::Curve& Straight();
/// These four rise from 0 to 1.
const engine::Curve& Linear();
const engine::Curve& Smooth();
const engine::Curve& EaseIn();
const engine::Curve& EaseOut();
/// Up to 1 at the middle, and back.
const engine::Curve& Wave();

/// The same shapes at another height. The tangents do not grow with it.
engine::Curve CreateStraightCurve(float height);
engine::Curve CreateLinearCurve(float height);
engine::Curve CreateSmoothCurve(float height);
engine::Curve CreateEaseInCurve(float height);
engine::Curve CreateEaseOutCurve(float height);
engine::Curve CreateWaveCurve(float height);
/// Falls from `height` to 0.
engine::Curve CreateSmoothInverseCurve(float height);

/// Joins the curve's keys by straight lines.
void SetCurveLinear(engine::Curve& curve);

}  // namespace Curves

/// The asset registry's slot for authored curves that the whole game shares. There are none so far.
struct CurveData {
    static void Describe(engine::Type<CurveData>&) {}
};
