#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/inspection.h"
#include "support/interface_test.h"

namespace {

using engine::Vec2;

/// Canvases in the world, each a card four units square on a post that the test moves about.
class WorldLabels : public InterfaceTest {
protected:
    static constexpr float Solid = 1;
    static constexpr Vec2 OpenGround{420, 300};  ///< Pixels clear of the HUD and of the player.

    void BootLabels() {
        std::string objects;
        for (const auto& [name, kind] :
             {std::pair{"Sign", "Sign"}, {"Order", "Order"}, {"Offer", "Offer"}, {"Plain", ""}}) {
            const std::string label =
                *kind ? fmt::format(R"("components": {{ "WorldLabel": {{ "kind": "{}" }} }},)", kind) : "";
            objects += fmt::format(R"({}{{ "name": "{}", "position": [40, 0, 40], "children": [
                {{ "name": "Card", "use": "ui/world_canvas", {} "children": [{{ "name": "Panel", "use": "ui/panel" }}] }} ] }})",
                                   objects.empty() ? "" : ",", name, label);
        }
        Boot("[" + objects + "]");
    }

    /// The post goes where the card's middle shows at that pixel; the card may move off it.
    void PutAt(std::string_view name, Vec2 pixel) {
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        const float depth = engine::Dot(camera->Object().Forward(), -camera->Object().Position());
        Object(name).SetPosition(camera->ScreenToWorldPoint({pixel, depth}));
        Wait(0.5);
    }
    void PutUnder(std::string_view name, std::string_view hudPart) {
        PutAt(name, engine::widgets::ShownCenterOf(Part(hudPart)).value());
    }

    float FadeOf(std::string_view name) { return Get<engine::Canvas>(name).Fade(); }
    engine::widgets::PixelRect RectOf(std::string_view name) {
        return engine::widgets::ShownRectOf(Get<engine::Canvas>(name)).value();
    }
    static bool Inside(Vec2 pixel, const engine::widgets::PixelRect& rect) {
        return glm::all(glm::greaterThanEqual(pixel, rect.min)) && glm::all(glm::lessThanEqual(pixel, rect.max));
    }
};

TEST_F(WorldLabels, ALabelUnderTheHudFadesAndComesBackAwayFromIt) {
    BootLabels();
    for (const char* name : {"Sign", "Offer", "Plain"}) {
        for (const char* hudPart : {"Gameplay/Menu/Settings", "Gameplay/Money"}) {
            SCOPED_TRACE(fmt::format("{} under {}", name, hudPart));
            PutUnder(name, hudPart);
            EXPECT_LT(FadeOf(name), 0.5f);
            PutAt(name, OpenGround);
            EXPECT_EQ(FadeOf(name), Solid);
        }
        Object(name).SetPosition({40, 0, 40});
    }
}

TEST_F(WorldLabels, AnOrderMovesOutFromUnderTheHudWholeAndGoesBackWhenItCan) {
    BootLabels();
    const Vec2 screen = engine::Screen::Size();
    for (const char* hudPart : {"Gameplay/Menu/Settings", "Gameplay/Money", "Gameplay/Tickets"}) {
        SCOPED_TRACE(hudPart);
        PutUnder("Order", hudPart);
        const engine::widgets::PixelRect shown = RectOf("Order");
        EXPECT_FALSE(Inside(*engine::widgets::ShownCenterOf(Part(hudPart)), shown));
        EXPECT_TRUE(Inside(shown.min, {{0, 0}, screen}) && Inside(shown.max, {{0, 0}, screen}));
        EXPECT_EQ(FadeOf("Order"), Solid);
    }
    PutAt("Order", OpenGround);
    EXPECT_TRUE(Inside(OpenGround, RectOf("Order")));
    EXPECT_LT(glm::distance(RectOf("Order").Center(), OpenGround), 1);
}

TEST_F(WorldLabels, AnOfferGivesWayToAnOrderAndNotTheOtherWayRound) {
    BootLabels();
    PutAt("Order", OpenGround);
    PutAt("Offer", OpenGround + Vec2(30, 20));
    EXPECT_LT(FadeOf("Offer"), 0.5f);
    EXPECT_EQ(FadeOf("Order"), Solid);
    PutAt("Sign", OpenGround);
    EXPECT_EQ(FadeOf("Sign"), Solid);
}

TEST_F(WorldLabels, ALabelInFrontOfThePlayerFadesPartlyAndAPlainCanvasStays) {
    BootLabels();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec2 player = Vec2(camera->WorldToScreenPoint(engine::Up * 2.5f));
    for (const char* name : {"Sign", "Order", "Offer"}) {
        SCOPED_TRACE(name);
        PutAt(name, player);
        EXPECT_GT(FadeOf(name), 0.2f);
        EXPECT_LT(FadeOf(name), 0.6f);
        Object(name).SetPosition({40, 0, 40});
    }
    PutAt("Plain", player);
    EXPECT_EQ(FadeOf("Plain"), Solid);
}

}  // namespace
