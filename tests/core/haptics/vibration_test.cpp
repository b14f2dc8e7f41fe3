/*
 * Swaps in a vibrator that records its patterns and checks which requests reach it, and in what
 * form.
 */
#include "core/haptics/vibration.h"

#include "engine/platform/vibrator.h"
#include "support/engine_test.h"

namespace {

using Drimsel::HapticTypes;
using Drimsel::Vibration;
using Segments = std::vector<engine::VibrationPattern::Segment>;

struct RecordingVibrator : engine::Vibrator {
    bool HasAmplitudeControl() const override { return graded; }
    void Play(engine::VibrationPattern pattern) override {
        // The patterns are expected to play once, so a repeat point fails the test that caused it.
        EXPECT_FALSE(pattern.repeatFrom);
        played.push_back(pattern.segments);
    }
    void Cancel() override {}

    bool graded = true;
    std::vector<Segments> played;
};

class Haptics : public EngineTest {
protected:
    RecordingVibrator motor;
    // Declared after motor, so it is destroyed first and the plugged-in object outlives its plug.
    engine::Vibrator::Plug plug{motor};
};

TEST_F(Haptics, OneRequestAFramePassesOnceSwitchedOnEvenInAPause) {
    Vibration::Vibrate(HapticTypes::LightImpact);
    EXPECT_TRUE(motor.played.empty());

    Vibration::Toggle(true);
    engine::Time::SetScale(0);
    // Six requests in three frames give two patterns. The second request of a frame is dropped,
    // and the frame that opens with None plays nothing at all.
    for (const HapticTypes first : {HapticTypes::LightImpact, HapticTypes::None, HapticTypes::LightImpact}) {
        Vibration::Vibrate(first);
        Vibration::Vibrate();
        Frames();
    }
    EXPECT_EQ(motor.played, std::vector(2, Segments{{0, 0}, {30, 60}}));
}

TEST_F(Haptics, PatternsFitTheMotor) {
    const std::tuple<HapticTypes, bool, Segments> cases[] = {
        {HapticTypes::Selection, true, {{30, 60}}},
        {HapticTypes::Selection, false, {{30, 255}}},
        {HapticTypes::Success, true, {{0, 0}, {30, 60}, {30, 0}, {80, 255}}},
        {HapticTypes::Warning, false, {{0, 0}, {80, 255}, {30, 0}, {40, 255}}},
        {HapticTypes::Failure, true, {{0, 0}, {40, 120}, {30, 0}, {40, 120}, {30, 0}, {80, 255}, {30, 0}, {30, 60}}},
    };
    Vibration::Toggle(true);
    for (const auto& [type, graded, expected] : cases) {
        motor.graded = graded;
        motor.played.clear();
        Vibration::Vibrate(type);
        EXPECT_EQ(motor.played, std::vector(1, expected)) << engine::NameOf(type);
        // Without a new frame the next case would be dropped as a second request.
        Frames();
    }
}

}  // namespace
