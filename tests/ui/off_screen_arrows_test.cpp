#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "support/interface_test.h"
#include "ui/indicators/off_screen_target.h"

namespace {

using OffScreenArrows = InterfaceTest;
using OffScreenTargets::OffScreenTarget;

TEST_F(OffScreenArrows, EachEnabledTargetOutOfViewHasAnArrowAtTheEdgeOrBesideTheHud) {
    Boot(R"([{ "name": "Kiosk", "components": { "OffScreenTarget": { "icon": "Elements/Cook" } } },
             { "name": "Far", "position": [300, 0, 0], "components": { "OffScreenTarget": { "enabled": false } } }])");
    const engine::SceneObject& arrows = Part("Gameplay/Arrows");
    // Until the level's screens have faded in, they cover the kiosk.
    Wait(0.5);
    EXPECT_EQ(arrows.ChildCount(), 0);

    const engine::Vec2 halfCanvas = GameUI::I()->CanvasRectTransform()->Size() / 2.f;
    // Both as shares of the half screen, from its centre. An arrow goes out toward its target as far as the screen's
    // edge lets it, and where a part of the HUD stands at that height, in from the edge to beside it: the advert's
    // banner at the bottom, the money at the top.
    const std::pair<engine::Vec2, engine::Vec2> targetsAndArrows[] = {
        {{2, 0}, {0.748f, 0}}, {{0, -3}, {0, -0.858f}}, {{-4, 2}, {-0.806f, 0.403f}}, {{1, 2}, {0.432f, 0.680f}}};
    for (const auto& [target, expected] : targetsAndArrows) {
        const engine::Vec2 pixel = (target + 1.f) * engine::Screen::Size() / 2.f;
        Object("Kiosk").SetPosition(engine::Camera::Main()->ScreenToWorldPoint(engine::Vec3(pixel, 50)));
        Wait(0.1);
        ASSERT_EQ(arrows.ChildCount(), 1);
        const engine::SceneObject& arrow = arrows.Child(0);
        const engine::Vec2 place = arrow.GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_LT(glm::distance(place, expected * halfCanvas), 2);
        EXPECT_GT(glm::dot(engine::Vec2(arrow.Right()), glm::normalize(target * engine::Screen::Size())), 0.999f);
        EXPECT_NEAR(arrow.Find("Icon")->Up().y, 1, 0.001f);
        EXPECT_EQ(arrow.Find("Icon")->GetComponent<engine::Image>()->Sprite().Name(), "Elements/Cook");
    }

    Get<OffScreenTarget>("Far").SetEnabled(true);
    Wait(0.1);
    EXPECT_EQ(arrows.ChildCount(), 2);
    engine::Destroy(Object("Kiosk"));
    Get<OffScreenTarget>("Far").SetEnabled(false);
    Wait(0.1);
    EXPECT_EQ(arrows.ChildCount(), 0);
}

TEST_F(OffScreenArrows, AnArrowComesInOnlyPastTheButtonsAtItsHeight) {
    Boot(R"([{ "name": "Kiosk", "components": { "OffScreenTarget": { "icon": "Elements/Cook" } } }])");
    Wait(0.5);
    // The wallet's change hangs below it for a moment, and the speed boost stands on offer below it at the right edge.
    Part("Gameplay/Money/Difference").GetComponent<engine::Text>()->SetText("-339");
    Part("Gameplay/Boosts/Speed").SetActive(true);
    const auto drawnRect = [](std::string_view path) {
        for (const engine::widgets::Drawn& drawn : engine::widgets::DrawnThisFrame()) {
            if (drawn.widget->Object().Path().ends_with(path)) return drawn.rect;
        }
        throw std::runtime_error(std::string(path) + " is not drawn");
    };
    const engine::SceneObject& arrows = Part("Gameplay/Arrows");
    // Pixels by which an arrow may stand off the button that it came in past.
    constexpr float Hug = 48;
    // Under the counter's coin, with the change just below it; and a little further right, where the way in from the
    // top passes by the boost's corner.
    for (const float right : {0.f, 60.f}) {
        SCOPED_TRACE(fmt::format("{} px right of the coin", right));
        const engine::widgets::PixelRect coin = drawnRect("Gameplay/Money/Icon"), panel = drawnRect("Gameplay/Money");
        Object("Kiosk").SetPosition(
            engine::Camera::Main()->ScreenToWorldPoint(engine::Vec3(coin.Center() + engine::Vec2(right, 0), 50)));
        Wait(0.1);
        ASSERT_EQ(arrows.ChildCount(), 1);
        const std::string arrow = arrows.Child(0).Name();
        const float top = std::max(drawnRect(arrow + "/Rim").max.y, drawnRect(arrow + "/Tip").max.y);
        EXPECT_LE(top, std::max(coin.min.y, panel.min.y));
        EXPECT_LT(std::min(coin.min.y, panel.min.y) - top, Hug);
    }
}

}  // namespace
