/*
 * Draws widgets into a pixel buffer and checks the colours found there, then checks the letters
 * that the painter puts into its atlas. The picture tests load a canvas, draw once and probe
 * single pixels for red, with y counted upwards. The atlas tests skip the picture and count
 * indices, six for each quad, together with how many letters were rasterised. Canvases come from
 * JSON on a screen of 200 by 400.
 */
#include "engine/platform/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/widgets/draw/painter.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_renderer.h"
#include "widget_test.h"

namespace engine {
namespace {

class WidgetPicture : public WidgetTest {
protected:
    // Replaces both the pixels and the statistics, so the checks see the latest picture only.
    void Draw() { stats = renderer.DrawTo(pixels); }
    bool IsRed(Vec2 pixel) const {
        const Color color = pixels.At(int(pixel.x), int(pixel.y));
        // The thresholds leave room for blending at edges, and little green keeps white from
        // passing as red.
        return color.r > 0.5f && color.g < 0.3f;
    }

    // Members are built in this order and destroyed in reverse, so the surface outlasts the
    // renderers, and the widget renderer outlasts the frame renderer that points to it.
    GlSurface surface;
    WidgetRenderer widgets;
    FrameRenderer renderer{&widgets};
    Pixels pixels;
    FrameStats stats;
};

TEST_F(WidgetPicture, WidgetsAreTouchedExactlyWhereTheyAreDrawn) {
    // The card is turned and unevenly scaled inside a turned mask that cuts it off, while the sign
    // is seen at a slant through a perspective camera. Touch and drawing thus have to agree on
    // masks, rotation and depth.
    LoadCanvas(R"([{ "name": "Window", "position": [20, -30, 0], "rotation": [0, 0, 20],
        "components": { "RectTransform": { "anchor": "TopLeft", "size": [120, 80] }, "Mask": {} },
        "children": [{ "name": "Card", "position": [40, 20, 0], "rotation": [0, 0, 30], "scale": [1.5, 0.7, 1],
          "components": { "RectTransform": { "size": 80 }, "Image": { "color": "#FF0000", "blocksTouches": true } } }] }])",
               R"(, { "name": "Camera", "components": { "Camera": { "lens": { "orthographic": false } } } },
      { "name": "Sign", "position": [1, -4, 30], "rotation": [30, 50, 0], "scale": 0.05, "components": {
        "Canvas": { "space": "World" }, "RectTransform": { "size": 160 }, "Image": { "color": "#FF0000", "blocksTouches": true } } })");
    Draw();

    std::map<std::string, int> hits;
    int disagreements = 0;
    // Samples the middle of every fourth pixel both ways, 50 by 100 points.
    for (float y = 0.5f; y < 400; y += 4) {
        for (float x = 0.5f; x < 200; x += 4) {
            const Ref<Widget> hit = Pointer::WidgetAt({x, y});
            if (hit) ++hits[hit->Object().Name()];
            disagreements += static_cast<bool>(hit) != IsRed({x, y});
        }
    }
    // Without these, a blank picture in which nothing can be touched would agree with itself. The
    // few disagreements allowed below are for samples right on an edge.
    EXPECT_GT(hits["Card"], 100);
    EXPECT_GT(hits["Sign"], 100);
    EXPECT_LE(disagreements, 2);
}

TEST_F(WidgetPicture, FillsGrowTheWayTheyAreNamed) {
    // The quarters, clockwise from the top right; the expected picture marks a filled one '#' and an empty one '.'.
    const std::array<Vec2, 4> quarters{{{125, 225}, {125, 175}, {75, 175}, {75, 225}}};
    const std::tuple<std::string, float, std::string> cases[] = {
        {"Clockwise", 0.25f, "#..."},
        {"Clockwise", 0.75f, "###."},
        {"CounterClockwise", 0.25f, "...#"},
        {"CounterClockwise", 0.75f, ".###"},
        {"LeftToRight", 0.5f, "..##"},
        {"BottomToTop", 0.5f, ".##."},
        {"Clockwise", 0, "...."},
    };
    for (const auto& [fill, amount, expected] : cases) {
        Content::Provide(
            fill + expected,
            R"({ "components": { "Canvas": {}, "Image": { "color": "#FF0000", "fill": ")" + fill + "\" } } }");
        const Ref<SceneObject> dial = Instantiate(Content::Template(fill + expected));
        dial->GetComponent<Image>()->SetFillAmount(amount);
        Draw();
        std::string seen;
        for (const Vec2& quarter : quarters) seen += IsRed(quarter) ? '#' : '.';
        EXPECT_EQ(seen, expected) << fill << " " << amount;
        // A dial left standing would show through in the picture of the next case.
        DestroyNow(*dial);
    }
}

TEST_F(WidgetPicture, LettersStandUprightAndShareOneDrawCallWithPanelsAndIcons) {
    LoadCanvas(R"([{ "name": "Letter", "components": { "Text": { "text": "L", "fontSize": 200, "color": "#FF0000" } } },
      { "name": "Panel", "use": "ui/panel", "with": { "anchor": "Top", "size": 60 },
        "children": [{ "name": "Icon", "use": "ui/icon", "with": { "sprite": "Elements/Wrench", "size": 40 } }] }])");
    Draw();
    // The stem, the foot and the empty space above the foot of the L. A letter upside down would
    // fill the last of them.
    EXPECT_TRUE(IsRed({72, 250}));
    EXPECT_TRUE(IsRed({130, 140}));
    EXPECT_FALSE(IsRed({130, 260}));
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(WidgetPicture, ADecalIsHiddenByWhatStandsOnItButAWorldCanvasIsNot) {
    // The camera shows 40 units over 400 pixels, so one unit is ten pixels. The post covers x from
    // 80 to 120, and the decal and the tag, both farther away, cover 40 to 160 at heights 100 and
    // 300.
    LoadCanvas("[]", R"(,
      { "name": "Camera", "components": { "Camera": { "lens": { "orthographicSize": 20 } } } },
      { "name": "Post", "position": [0, 0, 20], "components": { "MeshRenderer": { "model": { "shapes": [{ "box": [4, 40, 4] }] } } } },
      { "name": "Decal", "position": [0, -10, 30], "components": {
        "Canvas": { "space": "Decal" }, "RectTransform": { "size": 12 }, "Image": { "color": "#FF0000" } } },
      { "name": "Tag", "position": [0, 10, 30], "components": {
        "Canvas": { "space": "World" }, "RectTransform": { "size": 12 }, "Image": { "color": "#FF0000" } } })");
    Draw();
    // Beside the post the decal shows, which proves that it was drawn at all. At x 100 the post
    // hides it, but not the tag.
    EXPECT_TRUE(IsRed({140, 100}));
    EXPECT_FALSE(IsRed({100, 100}));
    EXPECT_TRUE(IsRed({100, 300}));
}

class WidgetAtlas : public WidgetTest {
protected:
    // Six indices make one quad, so the result tells how many letters or icons were laid down.
    size_t Paint() { return painter.Paint(Canvas::Space::Screen).indices.size(); }

    widgets::Atlas atlas;
    widgets::Painter painter{atlas};
};

TEST_F(WidgetAtlas, KnownLettersAreNotRasterisedAgain) {
    LoadCanvas(R"([{ "name": "Label", "use": "ui/label", "with": { "text": "123", "fontSize": 30 } }])");
    Paint();
    const int first = atlas.RasterisedCount();
    Paint();
    // Other text, but made only of digits that are in the atlas already.
    Get<Text>("UI/Label").SetText("3211");
    Paint();
    // Zero would make the comparison below meaningless.
    EXPECT_GT(first, 0);
    EXPECT_EQ(atlas.RasterisedCount(), first);
}

TEST_F(WidgetAtlas, AFullAtlasStartsOverWithoutLosingALetter) {
    LoadCanvas(R"([{ "name": "Label", "scale": 10, "components": { "Text": { "fontSize": 38 } } }])");
    // Runs through the 94 visible ASCII characters at a large scale. Each must still yield its one
    // quad, also the one that makes the atlas start over.
    for (char letter = '!'; letter <= '~'; ++letter) {
        Get<Text>("UI/Label").SetText(std::string(1, letter));
        ASSERT_EQ(Paint(), 6) << letter;
    }
    const int before = atlas.RasterisedCount();
    // The first letter was rasterised at the start. Having to do it again shows that it was
    // dropped on the way.
    Get<Text>("UI/Label").SetText("!");
    Paint();
    EXPECT_GT(atlas.RasterisedCount(), before) << "the atlas never filled up";
}

TEST_F(WidgetAtlas, AMissingInlineIconIsReportedOnceAndLeavesAGap) {
    LoadCanvas(
        R"([{ "name": "Label", "components": { "Text": { "text": "1<sprite=\"Elements/Nothing\" index=0>" } } }])");
    // Painted twice, so that a warning given on each paint would be counted twice. The six indices
    // belong to the digit alone.
    Paint();
    EXPECT_EQ(Paint(), 6);
    EXPECT_EQ(log.Take("Nothing"), 1);
}

}  // namespace
}  // namespace engine
