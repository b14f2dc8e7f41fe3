#include "engine/scene/scene_object.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"
#include "ui/camera/camera_manager.h"
#include "world/construction/construction.h"

namespace {

using engine::TouchPhase;
using engine::Vec3;

/// The shipped garages, saved at a stage of play and played by the joystick.
class Pads : public GameTest {
protected:
    static constexpr engine::Vec2 thumb{270, 400};

    Pads() { UseShippedGarages(); }

    /// `level` is the garage's save, `money` the wallet.
    void BootAt(int garage, int money, std::string_view level) {
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"startTutorialDone":true,"currentLevelIndex":{},
                                                   "inventoryResources":[{{"t":3,"a":{}}}]}}}})",
                                               garage, money));
        WriteFile(fmt::format("Levels/Level_{}.json", garage), level);
        Boot();
    }

    static Vec3 Feet() { return PlayerManager::Current()->Object().Position(); }

    /// Holds the joystick the way that `direction` lies in the world until `done`, then lets go.
    void DragUntil(Vec3 direction, const std::function<bool()>& done, double seconds) {
        const float cameraYaw = CameraManager::I()->Camera()->Object().EulerAngles().y;
        const Vec3 onScreen = engine::Euler(0, -cameraYaw, 0) * engine::Normalized(engine::Flat(direction));
        const engine::Vec2 to = thumb + engine::Vec2(onScreen.x, onScreen.z) * 100.0f;
        Game().Touch(TouchPhase::Began, thumb);
        for (const double end = Game().Elapsed() + seconds; !done() && Game().Elapsed() < end;) {
            Game().Touch(TouchPhase::Moved, to);
        }
        Game().Touch(TouchPhase::Ended, to);
        Game().Frame();
    }
};

TEST_F(Pads, APlayerDrawnOnAPadFromTheCameraSidePays) {
    // The marker of garage 2's wash lanes, from the front wall: the drag stops with the feet about 1.3 short of the
    // near edge, where the body is drawn over the pad.
    BootAt(1, 500,
           R"({"c":[{"i":0,"s":0,"u":true,"c":true},{"i":1,"s":1,"u":true,"c":true},{"i":2,"s":0,"u":true,"c":false}],
                      "m":[{"i":"first_coat","cA":1,"tA":1,"u":true,"c":true}]})");
    const std::string wash = PathOf("Zone1/Studio/BuyWashLanes");
    Do("walk " + wash + "/Tag");
    const float nearEdge = Object(wash).Position().z - 3.6f;
    // The runner coasts this far once let go.
    constexpr float coast = 0.7f;
    DragUntil({0, 0, 1}, [&] { return Feet().z > nearEdge - 1.3f - coast; }, 3);
    Wait(0.5);
    ASSERT_LT(Feet().z, nearEdge - 1.1f) << "the body itself is on the pad";
    Wait(3.5);
    EXPECT_TRUE(Get<Construction>(wash).Completed());
    EXPECT_EQ(Money(), 400);
}

TEST_F(Pads, APadAgainstALowWallPaysAPlayerWhoPushesAtItFromTheOtherSide) {
    // Garage 1 as the hot-dog stand is bought. The worker's pad lies against the low front wall, and its tag, toward
    // the camera, lies on the terrace: a player who goes to the tag pushes at the pad from across the wall.
    BootAt(0, 277,
           R"({"c":[{"i":0,"s":0,"u":true,"c":true},{"i":1,"s":1,"u":true,"c":true},{"i":2,"s":1,"u":true,"c":true},
                           {"i":3,"s":1,"u":true,"c":true},{"i":5,"s":0,"u":true,"c":false,"r":[{"t":3,"a":59}]}],
                      "w":[{"i":3,"s":0,"u":true,"c":false}],
                      "m":[{"i":"first_car","cA":1,"tA":1,"u":true,"c":true},{"i":"new_lift","cA":1,"tA":1,"u":true,"c":true}]})");
    Do("walk " + PathOf("Zone1/TyreHall/BuyCafe"));
    Wait(6);
    ASSERT_EQ(Money(), 276);
    const std::string worker = PathOf("Zone1/TyreHall/Mechanic2");
    Do("walk " + worker + "/Tag");
    DragUntil({0, 0, 1}, [] { return false; }, 2);
    Wait(3);
    EXPECT_TRUE(Get<Construction>(worker).Completed());
    EXPECT_EQ(Money(), 276 - 80);
}

}  // namespace
