#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text.h"
#include "support/interface_test.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// A tag in the world and a panel on a screen canvas of the level's own, each somewhere known, scaled and faded.
class LabelsCommand : public InterfaceTest {
protected:
    static constexpr float CanvasUnitsToWorld = 0.02f;  ///< As every world canvas is authored.
    static constexpr Vec3 TagPlace{-12, 4, 20};

    void BootTagAndPanel() {
        Boot(R"([
            { "name": "Tag", "position": [-12, 4, 20], "children": [
              { "name": "Card", "use": "ui/world_canvas", "components": { "CanvasGroup": { "alpha": 0.8 } }, "children": [
                { "name": "Amount", "components": { "Text": { "text": "4096", "fontSize": 90, "color": "white/0.9",
                                                              "align": "BottomLeft" } } } ] } ] },
            { "name": "Overlay", "components": { "Canvas": { "space": "Screen", "order": 40 },
                                                 "CanvasGroup": { "alpha": 0.5 } }, "children": [
              { "name": "Panel", "position": [40, 60, 0],
                "components": { "RectTransform": { "anchor": "BottomLeft", "size": [200, 100] },
                                "Image": { "color": "white/0.6" } } } ] }
        ])");
    }

    /// The entry of the one label at that path.
    engine::Json Entry(std::string_view path) {
        const engine::Json reply = Do("labels");
        std::vector<engine::Json> found;
        for (const engine::Json& label : reply["labels"].Items()) {
            if (label["path"].AsString() == path) found.push_back(label);
        }
        EXPECT_EQ(found.size(), 1u) << path;
        return found.empty() ? engine::Json{} : found.front();
    }

    static std::array<float, 4> Rect(const engine::Json& entry) {
        std::array<float, 4> rect{};
        for (std::size_t i = 0; i < rect.size(); ++i) rect[i] = float(entry["rect"].Items()[i].AsNumber());
        return rect;
    }
};

TEST_F(LabelsCommand, GivesATagWhereAndHowFaintItIsDrawnInTheWorld) {
    BootTagAndPanel();
    engine::SceneObject& card = Object("Tag/Card");
    engine::Text& amount = Get<engine::Text>("Tag/Card/Amount");
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();

    // A pop animation's scale, and the canvas's own fade on top of its group and colour.
    constexpr float Pop = 1.5f, CanvasFade = 0.5f;
    card.SetLocalScale(Vec3(CanvasUnitsToWorld * Pop));
    Get<engine::Canvas>("Tag/Card").SetFade(CanvasFade);
    const engine::Json entry = Entry(amount.Object().Path());
    EXPECT_EQ(entry["text"].AsString(), "4096");
    EXPECT_EQ(entry["kind"].AsString(), "world");
    EXPECT_NEAR(entry["opacity"].AsNumber(), 0.9 * 0.8 * CanvasFade, 0.002);

    // The letters stand at the rectangle's bottom left, and the card faces the camera, so each corner of their box
    // is that far along the camera's right and up from the card's middle.
    const auto [letters, lettersTop] = amount.LettersBox();
    const Vec2 half = Get<engine::Canvas>("Tag/Card").PlacedSize() / 2.f;
    EXPECT_NEAR(letters.x, -half.x, 0.01);
    EXPECT_NEAR(letters.y, -half.y, 0.01);
    const float toWorld = CanvasUnitsToWorld * Pop;
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec2& corner : {letters, lettersTop, Vec2(letters.x, lettersTop.y), Vec2(lettersTop.x, letters.y)}) {
        const Vec3 world =
            TagPlace + camera->Object().Right() * (corner.x * toWorld) + camera->Object().Up() * (corner.y * toWorld);
        const Vec2 pixel = Vec2(camera->WorldToScreenPoint(world));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    const auto [x, y, w, h] = Rect(entry);
    EXPECT_NEAR(x, low.x, 0.05);
    EXPECT_NEAR(y, low.y, 0.05);
    EXPECT_NEAR(w, high.x - low.x, 0.1);
    EXPECT_NEAR(h, high.y - low.y, 0.1);
    EXPECT_GT(w, 2 * h) << "four digits are wider than tall";
}

TEST_F(LabelsCommand, GivesAPanelOfTheScreenInPixelsAndLeavesOutWhatIsClear) {
    BootTagAndPanel();
    // 540 pixels across for the canvas's 1080 units: half a pixel to a unit.
    constexpr float PixelsPerUnit = 0.5f;
    const engine::Json entry = Entry(PathOf("Overlay/Panel"));
    EXPECT_EQ(entry["kind"].AsString(), "hud");
    EXPECT_EQ(entry["text"].AsString(), "");
    EXPECT_NEAR(entry["opacity"].AsNumber(), 0.5 * 0.6, 0.002);
    const auto [x, y, w, h] = Rect(entry);
    EXPECT_NEAR(x, 40 * PixelsPerUnit, 0.01);
    EXPECT_NEAR(y, 60 * PixelsPerUnit, 0.01);
    EXPECT_NEAR(w, 200 * PixelsPerUnit, 0.01);
    EXPECT_NEAR(h, 100 * PixelsPerUnit, 0.01);

    // The game's own HUD is there too, its buttons named by their labels.
    const engine::Json reply = Do("labels");
    EXPECT_THAT(reply.Dump(), testing::HasSubstr(R"("kind":"hud")"));

    Get<engine::Canvas>("Overlay").SetFade(0);
    EXPECT_THAT(Do("labels").Dump(), testing::Not(testing::HasSubstr(PathOf("Overlay/Panel") + "\"")));
}

}  // namespace
