/*
 * Checks how canvases in the world give way to what is drawn on the screen. A plain canvas fades
 * under the HUD, one with a WorldLabel moves aside instead, and lists and buttons of the HUD fade
 * over markers and rings on the floor. The tests place things by pixel: PutAt and FloorAt turn a
 * pixel into a point in the world, a wait lets fades and moves settle, and FadeOf and RectOf read
 * the outcome. Posts that are not in use stand at {40, 0, 40}, out of the way of the next case.
 */
#include "engine/data/content.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/inspection.h"
#include "support/interface_test.h"
#include "ui/labels/world_label.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// Canvases in the world, each a card four units square on a post that the test moves about.
class WorldLabels : public InterfaceTest {
protected:
    static constexpr float Solid = 1;
    static constexpr Vec2 OpenGround{420, 300};  ///< Pixels clear of the HUD and of the player.

    // Puts four posts in one level, each with its card as a child, so that a card can move off
    // while its post stays. Plain has an empty kind, which leaves out the WorldLabel component and
    // makes it an ordinary canvas.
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
        // A screen canvas of its own, as the compass and an advert's banner have.
        objects +=
            R"(, { "name": "Overlay", "components": { "Canvas": { "space": "Screen", "order": 40 } }, "children": [
            { "name": "Corner", "position": [-60, 300, 0], "components": { "RectTransform": { "anchor": "BottomRight", "size": [140, 140] },
                                                                          "Image": { "color": "white" } } } ] })";
        Boot("[" + objects + "]");
    }

    /// The post goes where the card's middle shows at that pixel; the card may move off it.
    void PutAt(std::string_view name, Vec2 pixel) {
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        // The distance from the camera to the world's origin, measured along the view. With the
        // camera at (0, 10, -10) looking along (0, -0.7, 0.7) it is 7 + 7 = 14. Every post is put
        // at this depth, whatever its pixel.
        const float depth = engine::Dot(camera->Object().Forward(), -camera->Object().Position());
        Object(name).SetPosition(camera->ScreenToWorldPoint({pixel, depth}));
        Wait(0.5);
    }
    /// The point of the floor that shows at that pixel.
    static Vec3 FloorAt(Vec2 pixel) {
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        const Vec3 onSight = camera->ScreenToWorldPoint({pixel, 0});
        const Vec3 forward = camera->Object().Forward();
        // Goes along the view until the height is 0: from 10 high with forward.y at -0.5 that is
        // 20 lengths forward. Sight lines are taken to run along the camera's forward, whatever
        // the pixel, and a camera that looks level would divide by zero.
        return onSight - forward * (onSight.y / forward.y);
    }
    void PutUnder(std::string_view name, std::string_view hudPart) {
        PutAt(name, engine::widgets::ShownCenterOf(Part(hudPart)).value());
    }

    float FadeOf(std::string_view name) { return Get<engine::Canvas>(name).Fade(); }
    // Throws when the canvas is not drawn, so a test that expects it gone reads FadeOf instead.
    engine::widgets::PixelRect RectOf(std::string_view name) {
        return engine::widgets::ShownRectOf(Get<engine::Canvas>(name)).value();
    }
    /// Where a part of the HUD is drawn, without what lies on it.
    static engine::widgets::PixelRect HudRect(std::string_view hudPart) {
        const engine::SceneObject& part = Part(hudPart);
        for (const engine::widgets::Drawn& drawn : engine::widgets::DrawnThisFrame()) {
            // Compares the object itself, so widgets on its children do not match and cannot widen
            // the rectangle.
            if (&drawn.widget->Object() == &part) return drawn.rect;
        }
        throw std::runtime_error(std::string(hudPart) + " is not drawn");
    }
    // Edges count as inside. A rectangle is whole on the screen when both its min and its max
    // corner pass.
    static bool Inside(Vec2 pixel, const engine::widgets::PixelRect& rect) {
        return glm::all(glm::greaterThanEqual(pixel, rect.min)) && glm::all(glm::lessThanEqual(pixel, rect.max));
    }
};

TEST_F(WorldLabels, APlainCanvasUnderTheHudFadesAndComesBackAwayFromIt) {
    BootLabels();
    for (const char* hudPart : {"Gameplay/Menu/Settings", "Gameplay/Money"}) {
        SCOPED_TRACE(hudPart);
        PutUnder("Plain", hudPart);
        EXPECT_LT(FadeOf("Plain"), 0.5f);
        PutAt("Plain", OpenGround);
        EXPECT_EQ(FadeOf("Plain"), Solid);
    }
}

TEST_F(WorldLabels, ALabelMovesOutFromUnderTheHudWholeAndGoesBackWhenItCan) {
    BootLabels();
    const Vec2 screen = engine::Screen::Size();
    // The last one stands on a screen canvas outside the HUD, since labels must keep clear of that
    // too.
    const std::array<engine::SceneObject*, 4> hudParts{&Part("Gameplay/Menu/Settings"), &Part("Gameplay/Money"),
                                                       &Part("Gameplay/Tickets"), &Object("Overlay/Corner")};
    for (const char* name : {"Order", "Offer", "Sign"}) {
        for (engine::SceneObject* hudPart : hudParts) {
            SCOPED_TRACE(fmt::format("{} under {}", name, hudPart->Path()));
            const Vec2 hudCenter = engine::widgets::ShownCenterOf(*hudPart).value();
            PutAt(name, hudCenter);
            const engine::widgets::PixelRect shown = RectOf(name);
            EXPECT_FALSE(Inside(hudCenter, shown));
            EXPECT_TRUE(Inside(shown.min, {{0, 0}, screen}) && Inside(shown.max, {{0, 0}, screen}));
            EXPECT_EQ(FadeOf(name), Solid);
        }
        PutAt(name, OpenGround);
        EXPECT_LT(glm::distance(RectOf(name).Center(), OpenGround), 1);
        // Parked again, or the next label would also have to make way for this one.
        Object(name).SetPosition({40, 0, 40});
    }
}

TEST_F(WorldLabels, ACanvasMadeALabelWhereItStandsGivesWayAsOneAtOnce) {
    BootLabels();
    const Vec2 hudCenter = engine::widgets::ShownCenterOf(Part("Gameplay/Money")).value();
    PutAt("Plain", hudCenter);
    ASSERT_LT(FadeOf("Plain"), 0.5f);
    Object("Plain/Card").AddComponent<WorldLabel>();
    Wait(0.5);
    EXPECT_FALSE(Inside(hudCenter, RectOf("Plain")));
    EXPECT_EQ(FadeOf("Plain"), Solid);
}

TEST_F(WorldLabels, AMovedLabelKeepsItsWayUntilHomeIsWellClear) {
    BootLabels();
    // Just under the bottom of the tickets counter: the order goes down out of it, a little.
    const engine::widgets::PixelRect counter = HudRect("Gameplay/Tickets");
    PutAt("Order", {counter.Center().x, counter.min.y});
    const engine::widgets::PixelRect moved = RectOf("Order");
    ASSERT_LE(moved.max.y, counter.min.y);
    // Say the counter's bottom is at 600 and the card is 80 high: moved down, its top is at 600 at
    // most, and halfHeight is 40.
    const float halfHeight = (moved.max.y - moved.min.y) / 2;

    // A few pixels further down its home is clear, but only just: it stays where it went, riding along with the post.
    constexpr float Nudge = 4;
    PutAt("Order", {counter.Center().x, counter.min.y - halfHeight - Nudge});
    // In those numbers the post is now at 556, and at home the card's top would be at 596, 4 clear
    // of the counter. It keeps its shift instead, so its top has gone down by the same 44 as the
    // post. Going home this early would make a label jump to and fro at the edge.
    EXPECT_NEAR(RectOf("Order").max.y, moved.max.y - halfHeight - Nudge, 1);
    // Clear by a good margin, it is home again.
    PutAt("Order", {counter.Center().x, counter.min.y - halfHeight - 40});
    // Here the post is at 520 and the card's top at 560, 40 clear, and the shift is gone.
    EXPECT_NEAR(RectOf("Order").Center().y, counter.min.y - halfHeight - 40, 1);
}

TEST_F(WorldLabels, LabelsInOnePlaceMoveApartByRankAndNoneHidesAnother) {
    BootLabels();
    PutAt("Sign", OpenGround);
    PutAt("Offer", OpenGround);
    // Placed last and only ten pixels off the others each way, so rank and not the order of
    // arrival decides who stays.
    PutAt("Order", OpenGround + Vec2(10, 10));
    Wait(0.5);
    const std::array names{"Order", "Offer", "Sign"};
    // The order ranks first and stays where it was put; the others move off it and off each other.
    EXPECT_LT(glm::distance(RectOf("Order").Center(), OpenGround + Vec2(10, 10)), 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(FadeOf(names[i]), Solid) << names[i];
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(RectOf(names[i]).Overlaps(RectOf(names[j]))) << names[i] << " and " << names[j];
    }
}

TEST_F(WorldLabels, AMovedLabelPlacedAnewMovesFromItsNewPlace) {
    // As a pop-up taken from the pool is put over the player: the card itself, rather than its post, goes there.
    BootLabels();
    PutAt("Order", OpenGround);
    PutAt("Sign", OpenGround);
    ASSERT_GT(glm::distance(RectOf("Sign").Center(), OpenGround), 1);
    const Vec2 elsewhere = OpenGround + Vec2(0, 250);
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const float depth = engine::Dot(camera->Object().Forward(), -camera->Object().Position());
    // Moves the card and leaves the post behind. If the old shift were added to the new place, the
    // card would show beside it.
    Object("Sign/Card").SetPosition(camera->ScreenToWorldPoint({elsewhere, depth}));
    Wait(0.5);
    EXPECT_LT(glm::distance(RectOf("Sign").Center(), elsewhere), 1);
}

TEST_F(WorldLabels, ALabelAtTheScreensEdgeComesInWholeAndOneWhosePlaceIsOffItIsNotDrawn) {
    BootLabels();
    const Vec2 screen = engine::Screen::Size();
    // Ten pixels from the right edge, eight from the left and twelve from the bottom: a card
    // centred there would stick out.
    for (const Vec2& nearEdge : {Vec2(screen.x - 10, 300), Vec2(8, 420), Vec2(300, 12)}) {
        SCOPED_TRACE(fmt::format("at {}, {}", nearEdge.x, nearEdge.y));
        PutAt("Offer", nearEdge);
        const engine::widgets::PixelRect shown = RectOf("Offer");
        EXPECT_TRUE(Inside(shown.min, {{0, 0}, screen}) && Inside(shown.max, {{0, 0}, screen}));
        EXPECT_EQ(FadeOf("Offer"), Solid);
    }
    // Ten pixels past the edge the place itself is off the screen, and the label is faded out, not
    // pulled in.
    PutAt("Offer", {screen.x + 10, 300});
    EXPECT_EQ(FadeOf("Offer"), 0);
    PutAt("Offer", OpenGround);
    EXPECT_EQ(FadeOf("Offer"), Solid);
}

TEST_F(WorldLabels, TheCarriedListFadesOverAMarkerRatherThanHideIt) {
    BootLabels();
    engine::SceneObject& pad = *engine::Instantiate(engine::Content::Template("stations/marker"));
    pad.SetActive(true);
    // The alpha set here is that of the whole list; the one that gives way is on its child Kinds,
    // and that is the one read below.
    Part("Gameplay/Carried").GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    const auto listAlpha = [] { return Part("Gameplay/Carried/Kinds").GetComponent<engine::CanvasGroup>()->Alpha(); };
    const auto padCanvas = [&] { return pad.GetComponentInChildren<engine::Canvas>(); };

    const Vec2 list = engine::widgets::ShownCenterOf(Part("Gameplay/Carried/Kinds")).value();
    pad.SetPosition(FloorAt(list));
    Wait(0.5);
    ASSERT_TRUE(engine::widgets::ShownRectOf(*padCanvas()));
    EXPECT_LT(listAlpha(), 0.5f);
    EXPECT_EQ(padCanvas()->Fade(), Solid);

    pad.SetPosition(FloorAt(OpenGround));
    Wait(0.5);
    EXPECT_EQ(listAlpha(), Solid);
}

TEST_F(WorldLabels, TheCarriedListAndTheButtonsOverThePlayFadeOverARingRatherThanHideIt) {
    Boot(R"([{ "name": "Ring", "components": {
        "MeshRenderer": { "model": { "shapes": [{ "disc": 1.9, "hole": 1.45, "sides": 16, "color": "green" }] } },
        "InSight": {} } },
      { "name": "Plain", "position": [40, 0, 40], "children": [
        { "name": "Card", "use": "ui/world_canvas", "children": [{ "name": "Panel", "use": "ui/panel" }] } ] }])");
    Part("Gameplay/Carried").GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    Part("Gameplay/Boosts/Speed").SetActive(true);
    // The offers' column has nothing to give way with unless an offer shows.
    Part("Gameplay/Offers/StarterPack").SetActive(true);
    for (const char* hudPart : {"Gameplay/Carried/Kinds", "Gameplay/Boosts/Speed", "Gameplay/Offers", "Gameplay/Money",
                                "Gameplay/Tickets", "Gameplay/Menu"}) {
        SCOPED_TRACE(hudPart);
        const auto alpha = [&] { return Part(hudPart).GetComponent<engine::CanvasGroup>()->Alpha(); };
        // The ring lies on the floor, so it goes to the floor point seen at that pixel and not to
        // PutAt's depth.
        Object("Ring").SetPosition(FloorAt(engine::widgets::ShownCenterOf(Part(hudPart)).value()));
        Wait(0.5);
        EXPECT_LT(alpha(), 0.5f);
        Object("Ring").SetPosition(FloorAt(OpenGround));
        Wait(0.5);
        EXPECT_EQ(alpha(), Solid);
    }
    // The buttons still stand firm over a card.
    PutUnder("Plain", "Gameplay/Boosts/Speed");
    EXPECT_LT(FadeOf("Plain"), 0.5f);
    EXPECT_EQ(Part("Gameplay/Boosts/Speed").GetComponent<engine::CanvasGroup>()->Alpha(), Solid);
}

// A paint job's ring is drawn as ribbons, one for each stretch, whose points lie in the world.
TEST_F(WorldLabels, TheCarriedListFadesOverAStretchOfAPaintRing) {
    Boot(R"([{ "name": "Stretch", "components": {
        "LineRenderer": { "width": 1.1, "flat": true }, "InSight": {} } }])");
    Part("Gameplay/Carried").GetComponent<engine::CanvasGroup>()->SetAlpha(1);
    const auto alpha = [&] { return Part("Gameplay/Carried/Kinds").GetComponent<engine::CanvasGroup>()->Alpha(); };
    const auto lay = [&](Vec2 pixel) {
        const Vec3 middle = FloorAt(pixel);
        // A shallow bend of three points, both ends 2 to the side and 1 back along z. The object
        // itself is not moved, so only the points can tell where the stretch is drawn.
        Get<engine::LineRenderer>("Stretch").SetPoints({middle - Vec3{2, 0, 1}, middle, middle + Vec3{2, 0, -1}});
        Wait(0.5);
    };
    lay(engine::widgets::ShownCenterOf(Part("Gameplay/Carried/Kinds")).value());
    EXPECT_LT(alpha(), 0.5f);
    lay(OpenGround);
    EXPECT_EQ(alpha(), Solid);
}

TEST_F(WorldLabels, ALabelInFrontOfThePlayerFadesPartlyButOneToBeReadStaysReadable) {
    BootLabels();
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec2 player = Vec2(camera->WorldToScreenPoint(engine::Up * 2.5f));
    constexpr float Readable = 0.6f;
    // Sign may fade to anywhere from 0.2 to 0.59, which is below what counts as readable. Order
    // and Offer have the same least and most, so they must stop at exactly 0.6.
    for (const auto& [name, least, most] :
         {std::tuple{"Sign", 0.2f, Readable - 0.01f}, {"Order", Readable, Readable}, {"Offer", Readable, Readable}}) {
        SCOPED_TRACE(name);
        PutAt(name, player);
        EXPECT_GE(FadeOf(name), least);
        EXPECT_LE(FadeOf(name), most);
        Object(name).SetPosition({40, 0, 40});
    }
    PutAt("Plain", player);
    EXPECT_EQ(FadeOf("Plain"), Solid);
}

TEST_F(WorldLabels, AStationsNeedsListStaysReadableInFrontOfThePlayer) {
    // The engine bench of the tuning yard, whose list stands over the player's head when the player is at its front.
    Boot(R"([{ "name": "Bench", "use": "stations/bench" }])");
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const Vec2 player = Vec2(camera->WorldToScreenPoint(engine::Up * 2.5f));
    engine::SceneObject& needs = Object("Bench/Needs");
    const float depth = engine::Dot(camera->Object().Forward(), -camera->Object().Position());
    // Taking off the list's own offset puts the list, not the bench, over the player. This holds
    // while the bench is neither turned nor scaled.
    Object("Bench").SetPosition(camera->ScreenToWorldPoint({player, depth}) - needs.LocalPosition());
    Wait(1);
    ASSERT_TRUE(needs.IsActive());
    const auto shown = engine::widgets::ShownRectOf(*needs.GetComponent<engine::Canvas>());
    // The list has to be over the player still; one that had moved away would prove nothing about
    // the fade.
    ASSERT_TRUE(shown && glm::distance(shown->Center(), player) < 40);
    constexpr float Readable = 0.6f;
    EXPECT_GE(needs.GetComponent<engine::Canvas>()->Fade(), Readable);
}

}  // namespace
