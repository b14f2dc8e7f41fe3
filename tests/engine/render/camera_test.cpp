/*
 * Checks the camera's projections, the rig that moves it between virtual cameras, and particle
 * emission, by stepping frames and comparing with values worked out by hand. Camera tests set the
 * screen size first where pixels matter, as the projection depends on it. The rig tests share one
 * scene in which a following camera starts out live and a distant one takes over when its priority
 * is raised.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera_rig.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using Cameras = EngineTest;

TEST_F(Cameras, PointsRaysAndTheMatrixAgreeInBothProjections) {
    Screen::Resize(400, 800);
    Camera& camera = Make<Camera>();
    camera.Object().SetPose({-20, 40, -30}, Euler(50, 35, 0));
    const Vec3 point = camera.Object().TransformPoint({3, 5, 50});

    // One expected point serves both projections: at depth 50 a 90 degree view has a half height
    // of 50, the same as the orthographic size. That is 400 pixels for 50 units, or 8 each, so (3,
    // 5) lands at 200 + 24 and 400 + 40.
    for (const bool orthographic : {true, false}) {
        camera.SetLens({.orthographicSize = 50, .fieldOfView = 90, .orthographic = orthographic});
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_LT(Distance(onScreen, Vec3(224, 440, 50)), 0.01f);
        EXPECT_LT(Distance(camera.ScreenToWorldPoint(onScreen), point), 0.01f);

        const Ray ray = camera.ScreenPointToRay(onScreen);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 0.01f);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then scaled to pixels.
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(onScreen)), 0.01f);
    }
}

TEST_F(Cameras, TheMatrixFollowsEachChangeOfPoseLensAndScreen) {
    Screen::Resize(400, 800);
    LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}}])");
    Camera& camera = Get<Camera>("Camera");
    SceneObject& object = camera.Object();
    // The changes add up, and the matrix is read after each. The first entry changes nothing, so a
    // matrix has already been computed before anything moves and a stale one would show.
    const auto changes = std::to_array<std::pair<const char*, std::function<void()>>>({
        {"still", [] {}},
        {"moved", [&] { object.SetPosition({5, 30, -40}); }},
        {"turned", [&] { object.SetRotation(Euler(40, 10, 0)); }},
        {"zoomed", [&] { camera.SetLens({.orthographicSize = 12}); }},
        {"perspective", [&] { camera.SetLens({.fieldOfView = 60, .orthographic = false}); }},
        {"widened", [&] { camera.SetLens({.fieldOfView = 75, .orthographic = false}); }},
        {"resized", [] { Screen::Resize(600, 700); }},
    });
    const Vec3 point{4, 2, 10};
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.f) / 2.f * Screen::Size(), Vec2(onScreen)), 0.01f);
    }
}

TEST_F(Cameras, AViewNarrowerThanTheMinimumAspectKeepsItsWidth) {
    LoadScene(
        R"([{"name": "Camera", "components": {"Camera": {"minimumAspect": 0.5, "lens": {"orthographicSize": 20}}}}])");
    const Camera& camera = Get<Camera>("Camera");
    const auto topRightAt = [&](int width, int height) {
        Screen::Resize(width, height);
        return Vec2(camera.ScreenToWorldPoint(Vec3(width, height, 10)));
    };

    EXPECT_LT(Distance(topRightAt(800, 800), Vec2(20, 20)), 0.01f);
    EXPECT_LT(Distance(topRightAt(400, 800), Vec2(10, 20)), 0.01f);
    // The aspect is 0.25, below the minimum of 0.5, so the half width stays at 20 * 0.5 = 10 and
    // the half height grows to 10 / 0.25 = 40.
    EXPECT_LT(Distance(topRightAt(200, 800), Vec2(10, 40)), 0.01f);
}

// Near is live at first through its priority of 10 and holds the camera at x 0, while Far waits at
// x 100. A linear blend of one second makes positions along the way easy to predict.
class Rig : public EngineTest {
protected:
    Rig() {
        LoadScene(R"([
            {"name": "Camera", "components": {"Camera": {}, "CameraRig": {"defaultBlend": {"style": "Linear", "time": 1}}}},
            {"name": "Player"},
            {"name": "Near", "components": {"RigCamera": {"priority": 10, "follow": "/Player", "lookAt": "/Player",
                "followOffset": [0, 10, -10], "lens": {"orthographicSize": 10}}}},
            {"name": "Far", "position": [100, 10, -10], "components": {"RigCamera": {"lens": {"orthographicSize": 30}}}}])");
        Frames();
    }

    float X() { return Object("Camera").Position().x; }
};

TEST_F(Rig, TrailsItsTargetWithoutSwaying) {
    Object("Player").SetPosition({10, 0, 0});
    Frames(3);
    EXPECT_THAT(X(), testing::AllOf(testing::Gt(0), testing::Lt(9)));
    // The offset of 10 up and 10 back gives a pitch of 45 degrees. Aiming at the player's true
    // place while the position still lags would add a sideways turn.
    EXPECT_LT(Angle(Object("Camera").Rotation(), Euler(45, 0, 0)), 0.1f);
    Wait(2);
    EXPECT_NEAR(X(), 10, 0.01f);
}

TEST_F(Rig, ComesToRestWhileItsTargetOnlyWandersBelowAPixel) {
    Object("Player").SetPosition({10, 0, 0});
    Wait(3);
    const Mat4 settled = Get<Camera>("Camera").ViewProjection();
    for (int frame = 0; frame < 60; ++frame) {
        Object("Player").SetPosition({10, frame % 2 * 1e-4f, 0});
        Frames();
        // The comparison is exact on purpose, since even a tiny drift would change the matrix.
        ASSERT_EQ(Get<Camera>("Camera").ViewProjection(), settled) << "frame " << frame;
    }
    Object("Player").SetPosition({10, 1, 0});
    Wait(2);
    EXPECT_NEAR(Object("Camera").Position().y, 11, 0.01f) << "a real move is followed";
}

TEST_F(Rig, BlendsToTheHighestPriorityAndTurnsBackWithoutAJump) {
    Get<RigCamera>("Far").SetPriority(20);
    // Thirty frames are half of the one second blend, so x is halfway from 0 to 100 and the lens
    // halfway from 10 to 30.
    Frames(30);
    EXPECT_NEAR(X(), 50, 0.1f);
    EXPECT_NEAR(Get<Camera>("Camera").GetLens().orthographicSize, 20, 0.1f);

    Get<RigCamera>("Far").SetPriority(0);
    Frames(30);
    // The way back starts from the blended place at 50, not from Far's 100, and half of it leaves
    // 25.
    EXPECT_NEAR(X(), 25, 0.1f);
}

TEST_F(Rig, AsksItsHookOnceForEachBlend) {
    int asked = 0;
    Get<CameraRig>("Camera").SetBlendOverride({Owner::Run(), [&](CameraBlend& blend) {
                                                   ++asked;
                                                   blend.style = CameraBlend::Style::Cut;
                                               }});
    Get<RigCamera>("Far").SetPriority(20);
    Frames(2);
    // The hook's cut replaces the one second blend, so the camera is already there. It was asked
    // once although two frames ran.
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(asked, 1);
}

using Particles = EngineTest;

TEST_F(Particles, ABurstReachesChildrenEndsAndLeavesTheGamesRandomStreamAlone) {
    LoadScene(
        R"([{"name": "Puff", "components": {"ParticleSystem": {"playOnEnable": false, "burst": 5, "lifetime": 0.5}},
        "children": [{"name": "Smoke", "components": {"ParticleSystem": {"playOnEnable": false, "rate": 10, "lifetime": 5}}}]}])");
    // This copy has to be taken before playing. Drawing one number from each at the end shows
    // whether the particles used the shared stream.
    Random untouched = Random::Shared();
    ParticleSystem& puff = Get<ParticleSystem>("Puff");
    puff.Play();
    Frames(2);
    EXPECT_EQ(puff.ParticleCount(), 5);

    Wait(3);
    EXPECT_EQ(puff.ParticleCount(), 0);
    EXPECT_FALSE(puff.IsPlaying());
    // At 10 a second, three seconds would give 30, so about 10 means that emission ended after
    // roughly one second. The lifetime of 5 keeps those particles alive to be counted.
    EXPECT_NEAR(Get<ParticleSystem>("Puff/Smoke").ParticleCount(), 10, 1);
    EXPECT_EQ(Random::Shared()(), untouched());

    // Idle for a while, it bursts again when played.
    puff.Play();
    Frames();
    EXPECT_EQ(puff.ParticleCount(), 5);
}

TEST_F(Particles, ATrailEmitsForTheDistanceMovedAndNothingStandingStill) {
    LoadScene(
        R"([{"name": "Trail", "components": {"ParticleSystem": {"loop": true, "ratePerUnit": 2, "lifetime": 0}}}])");
    ParticleSystem& trail = Get<ParticleSystem>("Trail");
    Frames(2);
    EXPECT_EQ(trail.ParticleCount(), 0);
    for (int step = 1; step <= 5; ++step) {
        trail.Object().SetPosition({static_cast<float>(step), 0, 0});
        Frames();
    }
    // Five steps of one unit at 2 per unit make 10. With a lifetime of 0 they do not expire, so
    // the count also holds after the trail stops.
    EXPECT_EQ(trail.ParticleCount(), 10);
    Frames(3);
    EXPECT_EQ(trail.ParticleCount(), 10);
}

}  // namespace
