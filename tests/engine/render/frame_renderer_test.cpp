/*
 * Draws small scenes into a pixel buffer and checks colours at chosen points, draw calls and
 * triangle counts. `Show` loads a camera, a light and the given objects, runs frames and draws
 * once. A test that then changes an object or a material must call `Draw` again before it looks,
 * because `At` and `stats` tell of the last drawing only.
 */
#include "engine/render/frame_renderer.h"

#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// The camera looks straight down on 20 by 20 units, with +x to the right and +z up.
class Picture : public EngineTest {
protected:
    static constexpr int LongEnoughToSettle = 30;

    void Show(const std::string& objects) {
        Screen::Resize(100, 100);
        LoadScene(R"([{"name": "Camera", "position": [0, 50, 0], "rotation": [90, 0, 0], "components": {
            "Camera": {"background": "#000000", "lens": {"orthographicSize": 10}},
            "Lighting": {"light": {"sunAngles": [45, 90]}}}},)" +
                  objects + "]");
        Frames();
        Draw();
    }

    static std::string Thing(std::string_view name, std::string_view shapes,
                             std::string_view more = R"("active": true)") {
        return fmt::format(R"({{"name": "{}", {}, "components": {{"MeshRenderer": {{"model": {{"shapes": [{}]}}}}}}}})",
                           name, more, shapes);
    }

    void Draw(int times = 1) {
        while (times-- > 0) stats = renderer.DrawTo(pixels);
    }
    // The view is 20 units wide on 100 pixels, so a unit takes 5 pixels and the origin lies at
    // pixel 50: `At(6, 0)` reads (80, 50). Both coordinates must stay from -10 to just under 10.
    Color At(float x, float z) const { return pixels.At(static_cast<int>(50 + x * 5), static_cast<int>(50 + z * 5)); }

    // Declared before the renderer, so it is constructed first and destroyed after it.
    GlSurface surface;
    FrameRenderer renderer;
    Pixels pixels;
    FrameStats stats;
};

TEST_F(Picture, ThingsAppearWhereTheyAreAtEveryQuality) {
    Show(Thing("Marks", R"({"glow": true, "group": [{"box": 3, "at": [6, 0, 0], "color": "#FF0000"},
        {"box": 3, "at": [6, -5, 0], "color": "#00FF00"}, {"plane": 3, "at": [0, 0, 6], "color": "#0000FF"},
        {"plane": 3, "at": [-6, 0, 0], "rotation": [180, 0, 0]}]})"));
    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        // The scale grows with the level, 0.8, 0.9 and so on, while the points read below stay the
        // same.
        Quality::SetRenderScale(0.8f + 0.1f * level);
        Draw();
        EXPECT_EQ(At(6, 0).Hex(), "FF0000") << "the nearer box, to the right";
        EXPECT_EQ(At(0, 6).Hex(), "0000FF") << "forward is up";
        EXPECT_EQ(At(-6, 0).Hex(), "000000") << "a face that looks away";
    }
}

TEST_F(Picture, AShadowFallsAwayFromTheSunEvenFromOutOfView) {
    Show(Thing("Floor", R"({"plane": 40, "color": "#C0C0C0"})") + "," +
         Thing("Post", R"({"box": [2, 4, 2], "on": [0, 0, 5]})") + "," +
         Thing("Tower", R"({"box": [2, 8, 2], "on": [-13, 0, -5]})"));
    // The post is 4 high and ends at x = 1, so under a sun at 45 degrees its shadow reaches x = 5.
    // That darkens (3, 5), while (-3, 5) on the sunny side stays lit.
    const float lit = At(-3, 5).r;
    EXPECT_LT(At(3, 5).r, lit - 0.1f);
    // The tower ends at x = -12, beyond the view's edge at -10, but its 8 units of height carry
    // the shadow to x = -4.
    EXPECT_LT(At(-7, -5).r, lit - 0.1f);
    // The row z = 0 runs between the two shadows, so any dark spot on it would be the floor's own.
    for (float x = -9; x < 9; x += 0.2f) ASSERT_NEAR(At(x, 0).r, lit, 0.01f) << "the floor shades itself at " << x;
}

TEST_F(Picture, WhatHasSettledStillFollowsMovesPaintAndSwitches) {
    Show(Thing("Car", R"({"glow": true, "group": [{"box": 2, "paint": true}, {"box": 2, "at": [0, 0, 3]}]})"));
    Draw(LongEnoughToSettle);
    Get<MeshRenderer>("Car").SetPaint({1, 0, 0});
    Draw();
    EXPECT_EQ(At(0, 0).Hex(), "FF0000");
    EXPECT_EQ(At(0, 3).Hex(), "FFFFFF");

    Draw(LongEnoughToSettle);
    Object("Car").SetLocalPose({5, 0, 0}, NoRotation, {-1, 1, 1});
    Draw();
    // The painted box now covers x from 4 to 6, so its old place must show the background.
    EXPECT_EQ(At(0, 0).Hex(), "000000");
    EXPECT_EQ(At(5, 0).Hex(), "FF0000");

    Object("Car").SetActive(false);
    Draw();
    EXPECT_EQ(stats.triangles, 0);
}

TEST_F(Picture, ACrowdTakesOneCallAndLooksTheSameMovingOrSettled) {
    Show(Thing(
        "Item", R"({"box": 1, "bevel": 0.3, "color": "#80C040"})",
        R"("position": [-9, 0, 0], "rotation": [20, 30, 0], "scale": [1, 2, 3], "repeat": {"count": 200, "step": [2, 0, 0]})"));
    const Pixels moving = pixels;
    EXPECT_EQ(stats.drawCalls, 1);
    // A box with a single bevel step has 12 triangles on its faces, 24 on its edges and 8 at its
    // corners, 44 in all. Ten items stand at x = -9 to 9; the eleventh, at 11, may still count
    // because it is so near the edge.
    EXPECT_THAT(stats.triangles, testing::AllOf(testing::Ge(10 * 44), testing::Le(11 * 44)))
        << "the rest is out of view";

    Draw(LongEnoughToSettle);
    EXPECT_EQ(stats.drawCalls, 1);
    int differing = 0;
    // Counts colour channels rather than pixels, and passes over differences of up to 8.
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i) differing += std::abs(pixels.rgba[i] - moving.rgba[i]) > 8;
    EXPECT_LT(differing, 30);
}

TEST_F(Picture, AFadedObjectShowsOnlyItsNearestSurfaceAndAGlowAdds) {
    Show(Thing(
        "Car",
        R"({"glow": true, "group": [{"box": 4, "color": "#00FF00"}, {"box": 4, "at": [0, 5, 0], "color": "#FF0000"}]})"));
    Material& material = *Get<MeshRenderer>("Car").OwnMaterial();
    material.color.a = 0.5f;
    Draw();
    // Half of red over black gives 0.5. Green must stay 0: if the lower box were blended in as
    // well, it would leave 0.25.
    EXPECT_NEAR(At(0, 0).r, 0.5f, 0.02f);
    EXPECT_EQ(At(0, 0).g, 0);

    material.color.a = 1;
    material.EnableKeyword("_EMISSION");
    material.SetColor({"_EmissionColor"}, {0, 0, 1});
    Draw();
    EXPECT_EQ(At(0, 0).Hex(), "FF00FF");
}

TEST_F(Picture, ACameraDrawsIntoATextureTheRightWayUp) {
    Show(Thing("Miniature", R"({"box": 8, "at": [1005, 1005, 20], "glow": true, "color": "#FF0000"})") + "," +
         Thing("Screen", R"({"plane": 16, "glow": true})") +
         R"(, {"name": "Preview", "position": [1000, 1000, 0], "components": {
             "Camera": {"background": "#0000FF", "lens": {"orthographicSize": 10}}}})");
    const Asset<RenderTexture> texture(std::make_shared<RenderTexture>(32, 32));
    Get<Camera>("Preview").SetTarget(texture);
    Get<MeshRenderer>("Screen").OwnMaterial()->texture = texture;
    Draw();
    // The plane reaches 8 units from its middle and the preview 10, so (4, 4) shows what lies 5
    // right and 5 up in the preview, which is the miniature. A flipped picture would bring the red
    // to one of the two points below.
    EXPECT_EQ(At(4, 4).Hex(), "FF0000");
    EXPECT_EQ(At(4, -4).Hex(), "0000FF");
    EXPECT_EQ(At(-4, 4).Hex(), "0000FF");

    Object("Miniature").SetActive(false);
    Frames();
    Draw();
    EXPECT_EQ(At(4, 4).Hex(), "0000FF") << "it stays live while it is shown";
}

TEST_F(Picture, ParticlesLinesAndTrailsShow) {
    Show(R"({"name": "Spark", "position": [5, 0, 5], "components": {"ParticleSystem": {
                "burst": 1, "speed": 0, "lifetime": 0, "size": 4, "colors": ["#FF0000"]}}},
            {"name": "Line", "components": {"LineRenderer": {
                "points": [[-8, 0, -5], [8, 0, -5]], "width": 2, "startColor": "#00FF00", "endColor": "#00FF00"}}},
            {"name": "Comet", "components": {"TrailRenderer": {"time": 10, "width": 2, "color": "#0000FF"}}})");
    // The comet starts at the origin, so this move draws its trail from x = 0 to -8, with (-4, 0)
    // halfway along.
    Object("Comet").SetPosition({-8, 0, 0});
    Frames();
    Draw();
    EXPECT_EQ(At(5, 5).Hex(), "FF0000");
    EXPECT_EQ(At(0, -5).Hex(), "00FF00");
    EXPECT_GT(At(-4, 0).b, 0.9f);
    EXPECT_EQ(stats.drawCalls, 1);
}

}  // namespace
