/*
 * Loads scenes from JSON text and moves the engine on in fixed frames. The load request is carried
 * out at once, so objects can be reached before any frame.
 */
#include "support/engine_test.h"

#include "engine/platform/install.h"

EngineTest::EngineTest() : runtime(engine::DefaultContentFolder()) {}

void EngineTest::LoadScene(const std::string& objects) {
    engine::Content::Provide("scenes/test", R"({"objects":)" + objects + "}");
    engine::Scenes::Load("scenes/test");
    engine::Scenes::CarryOutRequests();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameLength);
}

void EngineTest::Wait(double seconds) {
    // Rounded to whole frames: 0.5 seconds are 30.
    Frames(engine::RoundToInt(seconds / FrameLength));
}
