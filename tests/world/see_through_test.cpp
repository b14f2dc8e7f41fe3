#include "world/props/see_through.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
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

    static constexpr float BehindDistance = 8;  ///< The car's box reaches about 7 that way.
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

}  // namespace
