#include "cars/jobs/tire_change.h"
#include "engine/render/mesh_renderer.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"
#include "world/holders/resource_holder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Longest that a new player may stand in a garage before something shows what to do.
constexpr double FirstArrowSeconds = 20;

/// The shipped garages, played from a fresh start by following their arrows.
class Tutorial : public GameTest {
protected:
    Tutorial() { UseShippedGarages(); }

    /// A new player whose saves put them in that garage (0 is the first).
    void StartIn(int level) {
        if (level > 0) WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", level));
        Boot();
    }

    static std::vector<std::string> Arrows() {
        std::vector<std::string> paths;
        for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) {
            const std::string path = renderer->Object().Path();
            if (path.ends_with("Facing/Arrow")) paths.push_back(path);
        }
        return paths;
    }

    static engine::Vec3 PlayerPosition() { return PlayerManager::I()->PlayerInstance()->Object().Position(); }

    /// Expects the one arrow to be that step's, walks to `place` and stays there.
    void Follow(const std::string& step, const std::string& place, double seconds) {
        EXPECT_THAT(Arrows(), ElementsAre(HasSubstr(step)));
        Do("walk " + PathOf(place) + aim);
        Wait(seconds);
    }
    static bool Showing(const std::string& step) {
        const std::vector<std::string> arrows = Arrows();
        return arrows.size() == 1 && arrows.front().find(step) != std::string::npos;
    }
    /// How `walk` aims: exactly, or " loose".
    std::string aim;

    /// From the money to the pay, walking to the worn wheel itself as a person would, and not to some spot beside it.
    void PlayTheFirstCar() {
        StartIn(0);
        Follow("TakeMoney", "Zone1/TyreHall/Cash1", 1);
        Follow("BuildLift", "Zone1/TyreHall/BuyBay1", 3);
        EXPECT_THAT(Arrows(), ElementsAre(HasSubstr("PullWheel"))) << "nothing to follow while the car drives in";
        Wait(7);

        const engine::SceneObject& wheel = engine::FindFirst<ChangableCarTire>()->Object();
        Follow("PullWheel", wheel.Path(), 1);
        Follow("BinTyre", "Zone1/TyreHall/Bin", 1);
        Follow("TakeTyre", "Zone1/TyreHall/TyreRack", 1);
        Follow("FitTyre", wheel.Path(), 10);
        Follow("TakePay", "Zone1/TyreHall/Cash1", 3);
        EXPECT_GT(Money(), 0);
        EXPECT_THAT(Arrows(), IsEmpty());
        ExpectTheStackToKnowNoLesson("Zone1/TyreHall/Cash1");
    }

    /// The lesson's steps listen to the stations; a station calls no step, so its takes after the lesson call nothing.
    void ExpectTheStackToKnowNoLesson(const std::string& cash) {
        EXPECT_THAT(Get<ResourceHolder>(cash).onTakeResource.Wires(), IsEmpty());
    }

    /// Walks to the step's own arrow, which may move.
    void FollowArrow(const std::string& step, double seconds) { Follow(step, "Zone1/Tutorial/Steps/" + step, seconds); }
    /// The first pay ends the lesson: no arrow is left, and none comes back with the next visit.
    void TakeThePayAndSeeNoArrowComeBack(const std::string& cash) {
        Follow("TakePay", cash, 3);
        EXPECT_GT(Money(), 0);
        EXPECT_THAT(Arrows(), IsEmpty());
        ExpectTheStackToKnowNoLesson(cash);
        QuitAndBoot();
        Wait(10);
        EXPECT_THAT(Arrows(), IsEmpty());
    }
};

TEST_F(Tutorial, OneArrowAtATimeLeadsToTheFirstPayAndNoneComesBack) {
    PlayTheFirstCar();

    QuitAndBoot();
    Wait(10);
    EXPECT_THAT(Arrows(), IsEmpty());
}

TEST_F(Tutorial, TheBinStepTakesTheOldTyreAndLeavesTheNewOnesInHand) {
    StartIn(0);
    Follow("TakeMoney", "Zone1/TyreHall/Cash1", 1);
    Follow("BuildLift", "Zone1/TyreHall/BuyBay1", 3);
    Wait(7);
    const PawnStackInventory& hands = *PlayerManager::I()->PlayerInstance()->Inventory();
    const auto fresh = [&] { return hands.GetResourceAmountByType(ResourceType::Tire); };
    Do("walk " + PathOf("Zone1/TyreHall/TyreRack"));
    ASSERT_TRUE(Game().WaitUntil([&] { return fresh() >= 3; }, 10));

    const engine::SceneObject& wheel = engine::FindFirst<ChangableCarTire>()->Object();
    Follow("PullWheel", wheel.Path(), 1);
    const int carried = fresh();
    ASSERT_TRUE(hands.ContainsItemType(ResourceType::OldTire));
    Follow("BinTyre", "Zone1/TyreHall/Bin", 1);
    EXPECT_FALSE(hands.ContainsItemType(ResourceType::OldTire));
    EXPECT_EQ(fresh(), carried);
    EXPECT_TRUE(Showing("TakeTyre"));
}

/// A thumb that stops anywhere within reach of each place, on whichever side it comes from.
class LooseThumb : public Tutorial, public testing::WithParamInterface<int> {
protected:
    LooseThumb() {
        aim = " loose";
        settings.app.seed = GetParam();
    }
};

TEST_P(LooseThumb, StillGetsAnArrowAfterEveryStepOfTheFirstCar) {
    PlayTheFirstCar();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LooseThumb, testing::Values(1, 2, 3, 4));

class NewPlayer : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(NewPlayer, IsShownAnArrowFromTheStartOfTheGarage) {
    StartIn(GetParam());
    EXPECT_THAT(Arrows(), ElementsAre(HasSubstr("TakeMoney")));
    Wait(FirstArrowSeconds);
    EXPECT_THAT(Arrows(), ElementsAre(HasSubstr("TakeMoney"))) << "it went before the money was taken";
}

INSTANTIATE_TEST_SUITE_P(EachGarage, NewPlayer, testing::Values(0, 1, 2));

TEST_F(Tutorial, TheRingArrowRunsAheadOfThePainterUntilTheCarIsPainted) {
    StartIn(1);
    Follow("TakeMoney", "Zone1/Studio/Cash1", 1);
    Follow("BuildBooth", "Zone1/Studio/BuyBooth1", 11);
    Follow("TakeSpray", "Zone1/Studio/SprayRack", 1);

    // One stretch of the ring at a time: wherever the player stands, the arrow has moved on to one still to paint.
    // A walk stops a little short of where it was sent, so a stretch may take two.
    constexpr int MostWalks = 2 * 16;
    int walks = 0;
    engine::Vec3 last = PlayerPosition();
    for (; walks < MostWalks && Showing("PaintCar"); ++walks) {
        const engine::Vec3 arrow = Object("Zone1/Tutorial/Steps/PaintCar").Position();
        EXPECT_GT(engine::Distance(arrow, last), 1) << "the arrow stayed where the player stood";
        FollowArrow("PaintCar", 0);
        last = PlayerPosition();
    }
    EXPECT_LT(walks, MostWalks) << "the car was not painted by following the arrow";
    Wait(8);
    TakeThePayAndSeeNoArrowComeBack("Zone1/Studio/Cash1");
}

TEST_F(Tutorial, TheFirstTuneIsShownBenchSideByBenchSide) {
    StartIn(2);
    Follow("TakeMoney", "Zone1/BodyShop/Cash1", 1);
    Follow("BuildLift", "Zone1/BodyShop/BuyLift1", 11);
    FollowArrow("TakeOldPart", 2);
    FollowArrow("ToTable", 3);
    FollowArrow("FromTable", 1);
    FollowArrow("ToPainter", 3);
    FollowArrow("FromPainter", 1);
    FollowArrow("FitPart", 10);
    TakeThePayAndSeeNoArrowComeBack("Zone1/BodyShop/Cash1");
}

}  // namespace
