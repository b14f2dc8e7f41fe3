#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The first minute of the shipped tyre shop, played by following its arrows.
class Tutorial : public GameTest {
protected:
    Tutorial() {
        UseShippedGarages();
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

    /// Expects the one arrow to be that step's, walks to `place` and stays there.
    void Follow(const std::string& step, const std::string& place, double seconds) {
        EXPECT_THAT(Arrows(), ElementsAre(HasSubstr(step)));
        Do("walk " + PathOf("Zone1/" + place));
        Wait(seconds);
    }
};

TEST_F(Tutorial, OneArrowAtATimeLeadsToTheFirstPayAndNoneComesBack) {
    Follow("TakeMoney", "TyreHall/Cash1", 1);
    Follow("BuildLift", "TyreHall/BuyBay1", 3);
    EXPECT_THAT(Arrows(), IsEmpty()) << "the car is still on its way";
    Wait(7);
    Follow("Pointer", "Tutorial/Steps/PullWheel", 2);
    Follow("BinTyre", "TyreHall/Bin", 1);
    Follow("TakeTyre", "TyreHall/TyreRack", 1);
    Follow("FitTyre", "Tutorial/Steps/FitTyre", 10);
    Follow("TakePay", "TyreHall/Cash1", 3);
    EXPECT_GT(Money(), 0);
    EXPECT_THAT(Arrows(), IsEmpty());

    QuitAndBoot();
    Wait(10);
    EXPECT_THAT(Arrows(), IsEmpty());
}

}  // namespace
