/*
 * Checks a countdown label, a pulsing button and a frame rate label by letting time pass and
 * reading the text or scale they leave behind.
 */
#include "core/buttons/button_timer.h"
#include "core/buttons/yoyo_button.h"
#include "engine/widgets/text.h"
#include "support/core_test.h"

namespace {

using Buttons = CoreTest;

TEST_F(Buttons, ATimerCountsDownThroughAPauseAndKeepsCheckingUntilStopped) {
    LoadScene(R"([{"name":"Label","components":{"Text":{},"ButtonTimer":{"text":"."}}}])");
    engine::Time::SetScale(0);
    int checks = 0;
    // A check every 0.49 seconds falls once into each wait of 0.5. The label drops the fraction,
    // so 3.2 shows 3 and 2.7 shows 2, and the checks go on after zero is reached.
    Get<ButtonTimer>("Label").SetWatch(3.7f, 0.49f, Counting(checks));
    std::string shown;
    for (int i = 0; i < 10; ++i) {
        Wait(0.5);
        shown += Get<engine::Text>("Label").Content();
    }
    EXPECT_EQ(shown, "3221100000");
    Get<ButtonTimer>("Label").Stop();
    Wait(1);
    EXPECT_EQ(checks, 10);
}

TEST_F(Buttons, APulseLeavesNoTraceWhenItsButtonIsHidden) {
    LoadScene(R"([{"name":"Button","scale":0.5,"components":{"YoYoButton":{"relative":true,"amount":0.25}}}])");
    Wait(0.2);
    Get<YoYoButton>("Button").Play();
    Wait(0.2);
    // A relative amount is added to the scale the button had: 0.5 + 0.25.
    EXPECT_THAT(Object("Button").LocalScale(), IsAbout(engine::Vec3(0.75f)));
    Object("Button").SetActive(false);
    Get<YoYoButton>("Button").Play();
    Wait(0.2);
    EXPECT_THAT(Object("Button").LocalScale(), IsAbout(engine::Vec3(0.5f)));
}

TEST_F(Buttons, TheFrameRateLabelSurvivesAFrameOfNoLength) {
    LoadScene(R"([{"name":"Label","components":{"Text":{},"Fps":{"text":"."}}}])");
    // One over a frame length of zero is no usable rate, and it must not spoil the figures of the
    // frames that follow.
    runtime.Frame(0);
    for (int i = 0; i < 150; ++i) runtime.Frame(1.0 / 30);
    EXPECT_EQ(Get<engine::Text>("Label").Content(), "30 fps");
}

}  // namespace
