/*
 * Chains tutorial steps and checks when a step listens to its source and which faulty setups its
 * type reports. Ring passes Bell, whose onPassed event passes Lesson, which hides itself and shows
 * Done. Lesson must be active before Bell rings, or the event goes unheard.
 */
#include "state/milestones/tutorial_step.h"

#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// "Lesson" waits for "Bell" to pass: a step whose own `Pass` stands in for any station's event.
class TutorialSteps : public GameTest {
protected:
    TutorialSteps() {
        Boot(R"([
            { "name": "Bell", "use": "tutorial/step", "with": { "pointer": false } },
            { "name": "Lesson", "use": "tutorial/step", "active": false,
              "with": { "pointer": false, "source": "../Bell", "event": "onPassed", "next": "../Done" } },
            { "name": "Done", "active": false },
            { "name": "Misspelt", "active": false, "components": { "TutorialStep": { "source": "../Bell", "event": "onPast" } } },
            { "name": "Half", "active": false, "components": { "TutorialStep": { "event": "onPassed" } } }])");
    }
    void Ring() {
        // Bell is switched on before each pass, since a step that passes goes inactive.
        Object("Bell").SetActive(true);
        Get<TutorialStep>("Bell").Pass();
    }
};

TEST_F(TutorialSteps, HearTheirSourceOnlyWhileTheyShow) {
    // Counted while Lesson is hidden, so that its one listener shows up as idle + 1 and must be
    // gone again afterwards.
    const int idle = engine::EventBase::ListenerCount();
    Ring();
    EXPECT_FALSE(Object("Done").IsActive()) << "a hidden step passed";

    Object("Lesson").SetActive(true);
    EXPECT_EQ(engine::EventBase::ListenerCount(), idle + 1);
    Ring();
    EXPECT_FALSE(Object("Lesson").IsActive());
    EXPECT_TRUE(Object("Done").IsActive());
    EXPECT_EQ(engine::EventBase::ListenerCount(), idle) << "the source still calls a step that has passed";

    // Done is switched off again, so that a second pass of Lesson would show by turning it back
    // on.
    Object("Done").SetActive(false);
    Ring();
    EXPECT_FALSE(Object("Done").IsActive());
}

TEST_F(TutorialSteps, NameAnEventThatTheirSourceHas) {
    const auto problems = [&](const std::string& path) {
        const TutorialStep& step = Get<TutorialStep>(path);
        return step.GetType().Problems(&step);
    };
    EXPECT_THAT(problems("Lesson"), testing::IsEmpty());
    EXPECT_THAT(problems("Misspelt"), ElementsAre(HasSubstr("has the event \"onPast\"")));
    // An event without a source is reported too, not taken for a step that waits for nothing.
    EXPECT_THAT(problems("Half"), ElementsAre(HasSubstr("both a source and an event")));
}

}  // namespace
