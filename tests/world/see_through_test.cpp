#include "world/props/see_through.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "pawns/pawn.h"
#include "support/bay_test.h"

namespace {

class SeeThroughCars : public BayTest {
protected:
    static float AlphaOf(const engine::SceneObject& car, std::string_view part) {
        return car.Find(part)->GetComponent<engine::MeshRenderer>()->GetColor().a;
    }
    /// On the ground just past the car's far corner, as the camera looks.
    engine::Vec3 BehindTheCar() {
        engine::Vec3 away = engine::Camera::Main()->Object().Forward();
        away.y = 0;
        return TheCar().Object().Position() + glm::normalize(away) * BehindDistance;
    }
    /// Stands the player on a spot of the car's own ground, facing the way the car faces, and lets it settle.
    float AlphaAt(engine::Vec3 onTheCar) {
        const engine::SceneObject& car = TheCar().Object();
        PutPlayer(engine::Vec3(car.WorldMatrix() * engine::Vec4(onTheCar, 1)));
        ThePlayer().Object().SetRotation(car.Rotation());
        Wait(SettleTime);
        return AlphaOf(car, "DoorLeft");
    }

    static constexpr float BehindDistance = 8;  ///< The car's box reaches about 7 that way.
    static constexpr double SettleTime = 0.5;   ///< Longer than any fade of the body.
    static constexpr double StandTime = 3;      ///< For a player put down to come to rest.
};

TEST_F(SeeThroughCars, ACarInFrontOfThePlayerFadesAndIsSolidAgainOnceThePlayerComesOut) {
    BootWithOrder("tyres_2");
    const engine::SceneObject& car = TheCar().Object();
    const engine::Ref<SeeThrough> seeThrough = car.GetComponent<SeeThrough>();
    ASSERT_TRUE(seeThrough);
    EXPECT_FALSE(seeThrough->InTheWay());

    PutPlayer(BehindTheCar());
    Wait(0.5);
    EXPECT_TRUE(seeThrough->InTheWay());
    for (const char* part : {"DoorLeft", "DoorRight"}) EXPECT_LT(AlphaOf(car, part), 0.5f) << part;

    PutPlayer(Forecourt);
    Wait(0.5);
    EXPECT_FALSE(seeThrough->InTheWay());
    for (const char* part : {"DoorLeft", "DoorRight"}) EXPECT_EQ(AlphaOf(car, part), 1) << part;
}

TEST_F(SeeThroughCars, ACarMovedOutOfTheViewOfAPlayerWhoStandsStillIsSolidAgain) {
    constexpr engine::Vec3 Aside{30, 0, 0};
    BootWithOrder("tyres_2");
    engine::SceneObject& car = TheCar().Object();
    PutPlayer(BehindTheCar());
    Wait(StandTime);
    ASSERT_LT(AlphaOf(car, "DoorLeft"), 0.5f);

    const engine::Vec3 parked = car.Position();
    car.SetPosition(parked + Aside);
    Wait(SettleTime);
    EXPECT_EQ(AlphaOf(car, "DoorLeft"), 1);
    car.SetPosition(parked);
    Wait(SettleTime);
    EXPECT_LT(AlphaOf(car, "DoorLeft"), 0.5f);
}

TEST_F(SeeThroughCars, EachSpotOfTheWorkZoneLooksTheSameWhicheverWayThePlayerCameThere) {
    // Across the tyre job's zone on the car's left, from beside the body, where the body also hides the player, out to
    // where it does not.
    constexpr float NearX = -3.4f, FarX = -6.2f, Step = 0.4f;
    constexpr float ZoneAlpha = 0.55f;
    BootWithOrder("tyres_2");

    std::vector<float> walked, arrived;
    for (float x = NearX; x >= FarX; x -= Step) walked.push_back(AlphaAt({x, 0, 0}));
    for (float x = NearX; x >= FarX; x -= Step) {
        PutPlayer(Forecourt);
        Wait(SettleTime);
        arrived.push_back(AlphaAt({x, 0, 0}));
    }
    EXPECT_EQ(walked, arrived);
    for (const float alpha : walked) EXPECT_LE(alpha, ZoneAlpha);
}

}  // namespace
