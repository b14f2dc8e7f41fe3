/*
 * Boots a shipped garage, puts or walks the player to its props and checks which of their parts
 * are shown. Times are game time, so each wait brackets how long a prop takes to answer. Most
 * checks look at whether an object is active, and two measure movement: the squash of the tyres
 * and a slide along a wall.
 */
#include "drive/play/walker.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/timed/generic_time_interactable.h"

namespace {

/// The shipped garages, with the player put where each prop is.
class GarageProps : public WorldTest {
protected:
    // The level index has to be in the save before the boot that reads it.
    void BootGarage(int levelIndex) {
        UseShippedGarages();
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", levelIndex));
        Boot();
    }

    bool IsShown(std::string_view path) { return Object(path).IsActive(); }
};

TEST_F(GarageProps, TheTyreShopsPadBenchAndTyresAnswerThePlayer) {
    BootGarage(0);
    PutPlayerOn("Zone1/Terrace/PartyPad");
    Wait(1);
    EXPECT_FALSE(IsShown("Zone1/Terrace/Party"));
    // Together with the second before, 2.5 seconds on the pad: the party must start after 1 second
    // and by 2.5.
    Wait(1.5);
    EXPECT_TRUE(IsShown("Zone1/Terrace/Party"));

    PutPlayerOn("Zone1/TyreHallRoom/Grinding");
    Wait(0.5);
    EXPECT_TRUE(IsShown("Zone1/TyreHallRoom/Vice/Sparks"));
    EXPECT_FALSE(IsShown("Zone1/TyreHallRoom/Vice/Tyre"));
    // Walking off to the tyres at the far end of the hall, and into them.
    Do("walk " + PathOf("Zone1/TyreHallRoom/Squashy"));
    EXPECT_FALSE(IsShown("Zone1/TyreHallRoom/Vice/Sparks"));
    EXPECT_TRUE(IsShown("Zone1/TyreHallRoom/Vice/Tyre"));
    Walker walker(Game());
    for (int frame = 0; frame < 20; ++frame) walker.Push(engine::Right);
    // Measured before the joystick is let go, while the player still presses into the tyres.
    EXPECT_LT(Object("Zone1/TyreHallRoom/Squashy/Look").LocalScale().y, 0.9);
    walker.LetGo();
}

TEST_F(GarageProps, TheWashLanesOfferOneSpillAtATimeAndItCanBeSeen) {
    BootGarage(1);
    const std::string spots[] = {"Between", "Corner", "Entry"};
    // Lists every active spot, so a size of 1 rules out both no spill and two at once.
    const auto offered = [&] {
        std::vector<std::string> active;
        for (const std::string& spot : spots) {
            if (Get<GenericTimeInteractable>("Zone2/WashLanes/Wash1/Spills/" + spot).Active()) active.push_back(spot);
        }
        return active;
    };
    Object("Zone2/WashLanes/Wash1").SetActive(true);
    Wait(0.5);
    for (int chore = 0; chore < 3; ++chore) {
        SCOPED_TRACE(chore);
        const std::vector<std::string> before = offered();
        ASSERT_EQ(before.size(), 1u);
        const std::string spot = "Zone2/WashLanes/Wash1/Spills/" + before.front();
        EXPECT_TRUE(IsShown(spot + "/Spill/Splash"));

        PutPlayerOn(spot + "/Stand");
        Wait(2.5);
        PutPlayer(FarAway);
        Wait(4);
        const std::vector<std::string> after = offered();
        ASSERT_EQ(after.size(), 1u);
        // The same spot may be offered again, and then its splash is rightly on show.
        if (after != before) EXPECT_FALSE(IsShown(spot + "/Spill/Splash"));
    }
}

TEST_F(GarageProps, SweepingTheSquareBringsOutTheFlowersUntilTheNextVisit) {
    BootGarage(1);
    Object("Zone1/Square/SquareOpen").SetActive(true);
    PutPlayerOn("Zone1/Square/SquareOpen/Leaves");
    Wait(3);
    EXPECT_FALSE(IsShown("Zone1/Square/SquareOpen/Leaves/Litter"));
    EXPECT_TRUE(IsShown("Zone1/Square/SquareOpen/Bloom"));

    QuitAndBoot();
    // The test opened the square by hand, so it does so again after the restart.
    Object("Zone1/Square/SquareOpen").SetActive(true);
    EXPECT_TRUE(IsShown("Zone1/Square/SquareOpen/Leaves/Litter"));
    EXPECT_FALSE(IsShown("Zone1/Square/SquareOpen/Bloom"));
}

}  // namespace

namespace {

TEST_F(GarageProps, ARunnerSlidesOnAlongTheWallBetweenThePaintAndWashRooms) {
    BootGarage(1);
    // Inside the paint studio, against the wall to the wash lanes, running up it at 45 degrees past the pots.
    PutPlayer({62.4f, 0, -8});
    const engine::Vec3 way = engine::Normalized(engine::Vec3{1, 0, 1});
    Pawn& player = ThePlayer();
    for (const double end = Game().Elapsed() + 2; Game().Elapsed() < end; Game().Frame()) {
        // The pawn takes a direction in its own space, so the world direction is converted anew
        // each frame as the player turns.
        player.MoveInDirection(player.Object().InverseTransformDirection(way));
    }
    // From z = -8 this is more than 19 units in 2 seconds, which a runner caught on the wall would
    // not cover.
    EXPECT_GT(player.Object().Position().z, 11) << "it stopped at " << player.Object().Position().z;
}

}  // namespace
