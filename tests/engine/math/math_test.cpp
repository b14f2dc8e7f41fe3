/*
 * Pins down the conventions of the math library: axes, angles, curves, rounding and random ranges.
 */
#include "engine/math/math.h"

#include <set>

#include <gmock/gmock.h>

namespace {

using namespace engine;

TEST(Rotations, YawTurnsTowardPlusXAndAnglesReadBackWithin360) {
    EXPECT_TRUE(Approximately(Euler(0, 90, 0) * Forward, Right));
    EXPECT_TRUE(Approximately(Euler(90, 0, 0) * Forward, -Up));
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90, 1e-3);
    EXPECT_LT(Distance(EulerAngles(Euler(-20, -90, 35)), Vec3(340, 270, 35)), 1e-3);
    // At a pitch of 90 yaw and roll turn about the same axis, so the angles may read back
    // differently. The rotations are compared instead.
    EXPECT_LT(Angle(Euler(EulerAngles(Euler(90, 30, 10))), Euler(90, 30, 10)), 0.1);
}

TEST(Rotations, AnyLookDirectionIsSafe) {
    EXPECT_EQ(LookRotation(Zero), NoRotation);
    // Up and -Up leave no sideways axis to derive from the up vector, and -Forward leaves the turn
    // from Forward without a unique axis.
    for (const Vec3& direction : {Up, -Up, -Forward, Normalized(Vec3{1, 2, -3})}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * Forward, direction));
        EXPECT_TRUE(Approximately(FromToRotation(Forward, direction) * Forward, direction));
    }
}

TEST(Curves, AreHermiteBetweenKeysAndHoldTheirEnds) {
    // A key is time, value, slope in, slope out. Halfway, the values give 0.5 and the slope adds
    // 0.125 * 2 * 2 = 0.5, hence 1.
    const Curve curve({{1, 0, 0, 2}, {3, 1, 0, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(9), 1);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Numbers, HalvesRoundToTheEvenNeighbourAndIntegerRangesExcludeTheTop) {
    EXPECT_EQ(RoundToInt(12.5), 12);
    EXPECT_EQ(RoundToInt(13.5), 14);
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);

    Random random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 2));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
