/*
 * Tests spots where a pawn has to stay for a set time: reusable ones, a pool that keeps one of
 * them active, and jobs that are done once and saved. The player is put on the spot, time is let
 * pass, and completion is read from the spot or from an object it switches on. Most waits sit just
 * below or just above a limit, so a change to a duration in the level text means working out the
 * waits again.
 */
#include "pawns/actions/pawn_actions.h"
#include "pawns/graphics/pawn_graphics.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "ui/displays/generic_loading_ui.h"
#include "world/timed/generic_time_interactable.h"
#include "world/timed/time_interactable.h"

namespace {

class HoldSpots : public WorldTest {
protected:
    /// Two seconds of cleaning, which switch "Done" on.
    void BootSpot(std::string_view fields = "") {
        // The fields are pasted into the component's braces as they are, so they must be valid
        // JSON members without a comma at the end. They can replace what the template sets, such
        // as its completion actions.
        Boot(fmt::format(R"([{{ "name": "Done", "active": false }},
            {{ "name": "Spot", "use": "stations/hold_spot", "position": [30, 0, 0],
               "with": {{ "seconds": 2, "action": "Cleaning", "onDone": [{{ "target": "../Done", "call": "SetActive", "with": true }}] }},
               "components": {{ "GenericTimeInteractable": {{ {} }} }} }}])",
                         fields));
    }

    GenericTimeInteractable& Spot() { return Get<GenericTimeInteractable>("Spot"); }
    void StandFor(double seconds) {
        PutPlayerOn("Spot/Stand");
        Wait(seconds);
    }
    void LeaveFor(double seconds) {
        PutPlayer(engine::Zero);
        Wait(seconds);
    }
};

TEST_F(HoldSpots, LeavingLosesTheProgressAndGivesTheStackBack) {
    BootSpot();
    Give(ThePlayer(), {"tire"});
    StandFor(1.5);
    EXPECT_EQ(ThePlayer().Actions()->CurrentAction(), PawnAction::Cleaning);
    EXPECT_FALSE(ThePlayer().Graphics()->ResourceHolder()->IsActive());

    LeaveFor(0.2);
    EXPECT_EQ(ThePlayer().Actions()->CurrentAction(), PawnAction::Carrying);
    EXPECT_TRUE(ThePlayer().Graphics()->ResourceHolder()->IsActive());

    // The earlier 1.5 seconds must be gone: added to these 1.8 they would pass the 2 that are
    // needed. The 0.4 that follow bring this stay alone to 2.2.
    StandFor(1.8);
    EXPECT_FALSE(Object("Done").IsActive());
    Wait(0.4);
    EXPECT_TRUE(Object("Done").IsActive());
    EXPECT_FALSE(Spot().Active());
    // A finished spot stays inactive under the player and opens again once the player has left.
    LeaveFor(0.1);
    EXPECT_TRUE(Spot().Active());
}

TEST_F(HoldSpots, ProgressOutlivesAShortAbsenceOnly) {
    // Progress is kept for 3 seconds. After 2.5 away, 1.5 and 0.7 add up to 2.2 and complete the
    // hold; after 3.5 away only the 0.7 counts.
    for (const auto& [away, completes] : {std::pair{2.5, true}, std::pair{3.5, false}}) {
        BootSpot(R"("resetProgressCooldown": 3)");
        StandFor(1.5);
        LeaveFor(away);
        StandFor(0.7);
        EXPECT_EQ(Spot().Completed(), completes) << away;
    }
}

TEST_F(HoldSpots, SomeoneElseLeavingDoesNotStopTheHold) {
    BootSpot();
    StandFor(1);
    Spot().OnInteractionExit(MakeWorker());
    Wait(1.2);
    EXPECT_TRUE(Spot().Completed());
}

TEST_F(HoldSpots, AForcedActivationStartsTheHoldAgain) {
    BootSpot();
    const auto stops = CountRaises(Spot().onSequenceStopped);
    StandFor(1);
    // Forced on a spot that is already running, this throws away the first second. At 1.8 seconds
    // after it the hold is still open, and the restart counts as one stop.
    Spot().Activate(true);
    Wait(1.8);
    EXPECT_FALSE(Spot().Completed());
    Wait(0.4);
    EXPECT_TRUE(Spot().Completed());
    EXPECT_EQ(*stops, 1);
}

// The trigger sits at half of 2 seconds, so it fires between 0.9 and 1.2. The hold completes at 2,
// rests for 3 and completes again at 7, which lies between the checks at 6.7 and 7.4. "Done" was
// switched off by hand in between and must stay off, although the second round passes its half as
// well.
TEST_F(HoldSpots, ATriggerFiresOnceAlthoughTheSpotIsUsedAgainAfterItsRest) {
    BootSpot(R"("automaticReActivateTime": 3, "timeTriggers": [{ "triggerPercentage": 0.5,
                "onTriggered": [{ "target": "../Done", "call": "SetActive", "with": true }] }], "onSequenceComplete": [])");
    const auto completions = CountRaises(Spot().onSequenceComplete);
    StandFor(0.9);
    EXPECT_FALSE(Object("Done").IsActive());
    Wait(0.3);
    EXPECT_TRUE(Object("Done").IsActive());

    Object("Done").SetActive(false);
    Wait(5.5);
    EXPECT_EQ(*completions, 1);
    Wait(0.7);
    EXPECT_EQ(*completions, 2);
    EXPECT_FALSE(Object("Done").IsActive());
}

TEST_F(HoldSpots, ASpotThatIsActiveBeforeTheLevelStartsShowsItsOwnRing) {
    Boot(R"([{ "name": "Spot", "position": [30, 0, 0], "children": [{ "name": "Ring", "use": "ui/progress_ring" }],
               "components": { "GenericTimeInteractable": { "activateOn": "OnCreation", "loadingUIOverride": "Ring" } } }])");
    EXPECT_TRUE(Get<GenericLoadingUI>("Spot").Visible());
}

TEST_F(HoldSpots, APoolAlwaysHasExactlyOneActive) {
    Boot(R"([{ "name": "Pool", "components": { "GenericTimeInteractablePool": { "interactables": ["A", "B", "C"] } },
               "children": [{ "name": "A", "components": { "GenericTimeInteractable": {} } },
                            { "name": "B", "components": { "GenericTimeInteractable": {} } },
                            { "name": "C", "components": { "GenericTimeInteractable": {} } }] }])");
    std::set<std::string> chosen;
    for (int round = 0; round < 30; ++round) {
        auto active = Object("Pool").GetComponentsInChildren<GenericTimeInteractable>();
        std::erase_if(active, [](const auto& spot) { return !spot->Active(); });
        ASSERT_EQ(active.size(), 1);
        chosen.insert(active[0]->Object().Name());
        // Completing the active spot makes the pool choose the next one, which must be active by
        // the time the loop looks again. No time passes in between.
        active[0]->Complete();
    }
    EXPECT_EQ(chosen.size(), 3);
}

class OneTimeJobs : public WorldTest {
protected:
    OneTimeJobs() {
        Boot(R"([{ "name": "Junk" }, { "name": "Cheer", "active": false },
                 { "name": "Job", "use": "stations/job", "position": [30, 0, 0],
                   "with": { "index": 2, "seconds": 1, "removes": ["../Junk"],
                             "onDone": [{ "target": "../Cheer", "call": "SetActive", "with": true }] } }])");
    }

    TimeInteractable& Job() { return Get<TimeInteractable>("Job"); }
    void WorkFor(double seconds) {
        PutPlayer({30, 0, -1});
        Wait(seconds);
        PutPlayer(engine::Zero);
        // Gives the job time to notice that the player has left, so that two calls in a row are
        // two separate stays.
        Wait(0.1);
    }
};

TEST_F(OneTimeJobs, AJobNeedsUnlockingAndAnUnbrokenStayAndThenStaysDone) {
    WorkFor(1.3);
    EXPECT_FALSE(Job().Completed());

    Job().Unlock();
    // The unlocking has to survive this restart. The two stays of 0.7 that follow add up to more
    // than the second needed, yet must not count together.
    Boot();
    WorkFor(0.7);
    WorkFor(0.7);
    EXPECT_FALSE(Job().Completed());
    WorkFor(1.3);
    EXPECT_FALSE(Object("Junk").IsActive());
    EXPECT_TRUE(Object("Cheer").IsActive());
    EXPECT_EQ(ThePlayer().Actions()->CurrentAction(), PawnAction::Idle);

    // Loading a finished job removes "Junk" again but does not repeat its completion actions, so
    // "Cheer" stays off.
    Boot();
    EXPECT_TRUE(Job().Completed());
    EXPECT_FALSE(Object("Junk").IsActive());
    EXPECT_FALSE(Object("Cheer").IsActive());
}

TEST_F(OneTimeJobs, APawnWithItsHandsFullCannotWork) {
    Job().Unlock();
    Give(ThePlayer(), {"tire"});
    WorkFor(1.3);
    EXPECT_FALSE(Job().Completed());
}

TEST_F(OneTimeJobs, ThePlayerWhoWaitsAtALockedJobStartsItWhenItIsUnlocked) {
    PutPlayer({30, 0, -1});
    Wait(0.5);
    // The player is already standing there, so the unlocking itself has to start the work without
    // a new entry.
    Job().Unlock();
    Wait(1.3);
    EXPECT_TRUE(Job().Completed());
}

}  // namespace
