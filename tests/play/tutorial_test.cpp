#include "cars/jobs/tire_change.h"
#include "engine/render/mesh_renderer.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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
        Do("walk " + PathOf(place));
        Wait(seconds);
    }
};

TEST_F(Tutorial, OneArrowAtATimeLeadsToTheFirstPayAndNoneComesBack) {
    StartIn(0);
    Follow("TakeMoney", "Zone1/TyreHall/Cash1", 1);
    Follow("BuildLift", "Zone1/TyreHall/BuyBay1", 3);
    EXPECT_THAT(Arrows(), IsEmpty()) << "the car is still on its way";
    Wait(7);

    // The worn wheel itself, walked to as a person would, and not some spot beside it.
    const engine::SceneObject& wheel = engine::FindFirst<ChangableCarTire>()->Object();
    Follow("PullWheel", wheel.Path(), 1);
    Follow("BinTyre", "Zone1/TyreHall/Bin", 1);
    Follow("TakeTyre", "Zone1/TyreHall/TyreRack", 1);
    Follow("FitTyre", wheel.Path(), 10);
    Follow("TakePay", "Zone1/TyreHall/Cash1", 3);
    EXPECT_GT(Money(), 0);
    EXPECT_THAT(Arrows(), IsEmpty());

    QuitAndBoot();
    Wait(10);
    EXPECT_THAT(Arrows(), IsEmpty());
}

}  // namespace
