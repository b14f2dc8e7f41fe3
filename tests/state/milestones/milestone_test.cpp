/*
 * Places a lift with a milestone and a listener in a small level, drives the milestone across
 * boots, and reads the outcome from switched objects, saved records and analytics events. Cheer
 * shows a completion that happens now, Banner one that is found in the save at boot. What one boot
 * saves the next one reads, so the order of Place, Boot and progress matters.
 */
#include "state/milestones/milestone.h"

#include "state/events.h"
#include "support/game_test.h"

namespace {

class Milestones : public GameTest {
protected:
    /// A milestone with these fields, and a listener that switches on "Cheer" or "Banner".
    void Place(const std::string& fields) {
        SetLevel(R"([
            { "name": "Cheer", "active": false }, { "name": "Banner", "active": false },
            { "name": "Listener", "components": { "MilestoneListener": { "milestoneId": "new_lift",
                "onCompleted": [{ "target": "../Cheer", "call": "SetActive", "with": true }],
                "onInitCompleted": [{ "target": "../Banner", "call": "SetActive", "with": true }] } } },
            { "name": "Lift", "components": { "Milestone": { "milestoneId": "new_lift", )" +
                 fields + "} } }]");
    }
    Milestone& Lift() { return Get<Milestone>("Lift"); }
};

TEST_F(Milestones, ProgressCountsOnceUnlockedAndTowardTheSavedTarget) {
    Place(R"("save": true, "targetCompleteAmount": 3)");
    Boot();
    // Still locked, so neither this 5 nor the next counts; unlocking another id changes nothing
    // for new_lift.
    Lift().ProgressMilestone(5);
    Lift().Unlock("another");
    Lift().ProgressMilestone(5);
    Lift().Unlock("new_lift");
    Lift().ProgressMilestone(2);
    EXPECT_FALSE(Object("Cheer").IsActive());

    // The saved target of 3 outlives the new 50, so 2 + 2 = 4 completes the milestone.
    Place(R"("save": true, "targetCompleteAmount": 50)");
    Boot();
    int tutorialEnds = 0;
    Events::Game().OnStartTutorialCompleted.Add(engine::Owner::Run(), [&] { ++tutorialEnds; });
    Lift().ProgressMilestone(2);
    Lift().ProgressMilestone(2);
    EXPECT_TRUE(Object("Cheer").IsActive());
    EXPECT_FALSE(Object("Banner").IsActive());
    EXPECT_EQ(LevelRecord().GetMilestoneSaveData("new_lift").currentAmount, 4);
    EXPECT_EQ(tutorialEnds, 1);

    Boot();
    EXPECT_FALSE(Object("Cheer").IsActive());
    EXPECT_TRUE(Object("Banner").IsActive());
    EXPECT_TRUE(Profile().startTutorialDone);
}

TEST_F(Milestones, OnlyTheFirstSavedCompletionIsReported) {
    Place(R"("sendAnalytics": true, "milestoneLevelId": 2)");
    Boot();
    Lift().Complete();
    EXPECT_THAT(AnalyticsEvents("level_complete"), testing::IsEmpty());

    Place(R"("sendAnalytics": true, "milestoneLevelId": 2, "save": true)");
    Boot();
    Profile().AddResource(ResourceType::Money, 30);
    Lift().Complete();
    // The completion is read back from the save here, so the second Complete sends nothing.
    QuitAndBoot();
    Lift().Complete();

    ASSERT_EQ(AnalyticsEvents("level_complete").size(), 1u);
    EXPECT_THAT(AnalyticsEvents("level_complete")[0].Dump(), testing::ContainsRegex(R"("level":"?2)"));
    // Completing level 2 starts the next one, 2 + 1 = 3.
    EXPECT_THAT(AnalyticsEvents("level_start").back().Dump(), testing::ContainsRegex(R"("level":"?3)"));
    EXPECT_EQ(AnalyticsEvents("soft_income").size(), 1u);
    EXPECT_THAT(AnalyticsEvents("soft_outcome"), testing::IsEmpty());
}

TEST_F(Milestones, ASaveThatIsPastTheTutorialEndsIt) {
    WriteFile("Levels/Level_0.json", R"({"m":[{"i":"new_lift","c":true}]})");
    // A blank id matches no milestone, so the saved completion of new_lift leaves the tutorial
    // open.
    SetRemoteConfig(R"({"game_config": {"startTutorialEndMilestoneId": " "}})");
    Boot();
    EXPECT_FALSE(Profile().startTutorialDone);

    SetRemoteConfig("{}");
    Boot();
    EXPECT_TRUE(Profile().startTutorialDone);
}

}  // namespace
