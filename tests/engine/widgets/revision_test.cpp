/*
 * Checks the two counters by which a canvas tells that something about its widgets has changed:
 * its revision and its layout revision. The tests make one change at a time and compare the
 * numbers before and after, expecting a move for some changes and none for others. Some do so with
 * a walk over the canvases around each change, others by reading the revision alone. The last asks
 * a canvas which objects changed since a number read earlier, and expects a refusal once its
 * layout has moved on.
 */
#include <set>
#include <string>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/draw/frame.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "widget_test.h"

namespace engine {
namespace {

/// A panel on a holder without widgets of its own, a label, a button, a faded group, and a canvas inside the first;
/// and a sign in the world on a cart.
class CanvasRevision : public WidgetTest {
protected:
    void SetUp() override {
        // The tests reach these objects by path and rely on their starting values, such as the
        // white panel with full alpha at position zero and the group with alpha 0.
        LoadCanvas(R"([
          { "name": "Holder", "children": [
            { "name": "Panel", "components": { "RectTransform": { "size": 40 }, "Image": { "color": "white" } } } ] },
          { "name": "Label", "components": { "Text": { "text": "12" } } },
          { "name": "Press", "components": { "RectTransform": { "size": 30 }, "Button": {}, "Image": {} } },
          { "name": "Group", "components": { "CanvasGroup": { "alpha": 0 } }, "children": [
            { "name": "Hidden", "components": { "RectTransform": { "size": 10 }, "Image": {} } } ] },
          { "name": "Inner", "components": { "Canvas": { "order": 1 } }, "children": [
            { "name": "Badge", "components": { "RectTransform": { "size": 10 }, "Image": {} } } ] }])",
                   R"(, { "name": "Cart", "children": [
                        { "name": "Sign", "components": { "Canvas": { "space": "World" }, "RectTransform": { "size": 4 } },
                          "children": [ { "name": "Face", "components": { "Image": {} } } ] } ] })");
    }

    Canvas& Outer() { return Get<Canvas>("UI"); }
    /// As a widget's draw, touch or inspection looks at it.
    void Look() {
        for (Canvas* canvas : widgets::CanvasesIn(Canvas::Space::Screen))
            widgets::Visit(*canvas, [](Widget&, const widgets::Frame&) {});
    }
    /// Which of the outer canvas's revisions differ between a look before the change and one after it.
    struct Moved {
        bool revision;
        bool layout;
    };
    Moved Counts(const std::function<void()>& change) {
        // Looking first settles whatever an earlier change left pending, so that it is not charged
        // to this one.
        Look();
        const std::uint64_t before = Outer().Revision(), laidOut = Outer().LayoutRevision();
        change();
        // Some changes may be noticed only when the canvas is next walked, so the numbers are
        // compared after a second look.
        Look();
        return {Outer().Revision() != before, Outer().LayoutRevision() != laidOut};
    }
};

TEST_F(CanvasRevision, MovesOnForWhatCanChangeWhereOrWhetherAWidgetShowsAndItsLayoutsForWhatStandsWhere) {
    // The flag says whether the layout revision moves as well. The changes run in this order on
    // one scene and build on each other: the label is found under the holder only after its change
    // of parent, and the panel is switched on again before it is faded.
    const std::tuple<const char*, bool, std::function<void()>> changes[] = {
        {"a widget moved", false, [&] { Object("UI/Holder/Panel").SetLocalPosition({5, 0, 0}); }},
        {"a holder without widgets turned", false, [&] { Object("UI/Holder").SetLocalEulerAngles({0, 0, 30}); }},
        {"a widget switched off", true, [&] { Object("UI/Holder/Panel").SetActive(false); }},
        {"a widget switched on", true, [&] { Object("UI/Holder/Panel").SetActive(true); }},
        {"a component disabled", true, [&] { Get<Image>("UI/Press").SetEnabled(false); }},
        {"a new parent", true, [&] { Object("UI/Label").SetParent(Object("UI/Holder")); }},
        {"a size asked for", true, [&] { Get<RectTransform>("UI/Press").SetSizeDelta({60, 30}); }},
        {"an alpha", false, [&] { Get<Image>("UI/Holder/Panel").SetAlpha(0.5f); }},
        {"a colour's alpha", false, [&] { Get<Image>("UI/Holder/Panel").SetColor(Color{1, 0, 0, 1}); }},
        {"a group's alpha", false, [&] { Get<CanvasGroup>("UI/Group").SetAlpha(1); }},
        {"a text", false, [&] { Get<Text>("UI/Holder/Label").SetText("13"); }},
        {"a button's tint", false, [&] { Get<Button>("UI/Press").SetInteractable(false); }},
        {"a widget destroyed", true, [&] { DestroyNow(Object("UI/Group/Hidden")); }},
        {"a widget taken to another canvas", true, [&] { Object("UI/Holder").SetParent(Object("UI/Inner")); }},
        {"a new screen", true, [&] { Screen::Resize(300, 400); }},
    };
    // The layout's revision tells when the same objects and widgets no longer stand where they did in the hierarchy.
    for (const auto& [name, laidOut, change] : changes) {
        const Moved moved = Counts(change);
        // The revision has to move in each case, also in those that leave the layout alone.
        EXPECT_TRUE(moved.revision) << name;
        EXPECT_EQ(moved.layout, laidOut) << name;
    }
}

TEST_F(CanvasRevision, StaysForWhatCannotAndForAnotherCanvasesWidgets) {
    // None of these changes where a widget of the outer canvas stands or whether it shows. Setters
    // that are given the value already held must not count either.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the same pose again", [&] { Object("UI/Holder/Panel").SetLocalPosition({}); }},
        {"the same alpha again", [&] { Get<Image>("UI/Holder/Panel").SetAlpha(1); }},
        {"a hue", [&] { Get<Image>("UI/Holder/Panel").SetColor(Color{1, 0, 0, 1}); }},
        {"a fill", [&] { Get<Image>("UI/Holder/Panel").SetFillAmount(0.5f); }},
        {"the same text again", [&] { Get<Text>("UI/Label").SetText("12"); }},
        {"the canvas's fade", [&] { Outer().SetFade(0.5f); }},
        {"the inner canvas's widget moved", [&] { Object("UI/Inner/Badge").SetLocalPosition({5, 0, 0}); }},
    };
    for (const auto& [name, change] : changes) {
        const Moved moved = Counts(change);
        EXPECT_FALSE(moved.revision || moved.layout) << name;
    }
    // The inner widget has just been moved, and the two canvases must not end up with the same
    // number.
    EXPECT_NE(Get<Canvas>("UI/Inner").Revision(), Outer().Revision());
}

TEST_F(CanvasRevision, CountsEveryMoveAndDrawOffsetWhateverHasBeenReadSince) {
    // Whoever kept what it saw may have read the revision after any one of them, and no pose.
    Canvas& sign = Get<Canvas>("Cart/Sign");
    // No look is taken between these changes, unlike in the tests above. A second move right after
    // the first must count again, even though nobody has asked for a pose in between.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a widget moved", [&] { Object("UI/Holder/Panel").SetLocalPosition({5, 0, 0}); }},
        {"it moved again", [&] { Object("UI/Holder/Panel").SetLocalPosition({6, 0, 0}); }},
        {"what holds it moved", [&] { Object("UI/Holder").SetLocalPosition({1, 0, 0}); }},
        {"what holds it turned", [&] { Object("UI/Holder").SetLocalEulerAngles({0, 0, 30}); }},
        {"the canvas moved", [&] { Object("UI").SetLocalPosition({0, 1, 0}); }},
        {"a cart drawn elsewhere", [&] { Object("Cart").SetDrawOffset(Compose({1, 0, 0}, NoRotation)); }},
        {"again", [&] { Object("Cart").SetDrawOffset(Compose({2, 0, 0}, NoRotation)); }},
        {"where it is", [&] { Object("Cart").SetDrawOffset(std::nullopt); }},
        {"a sign drawn elsewhere", [&] { Object("Cart/Sign").SetDrawOffset(Compose({1, 0, 0}, NoRotation)); }},
    };
    for (const auto& [name, change] : changes) {
        // Part of the changes concern the screen and part the sign in the world, so each one has
        // to show in at least one of the two revisions.
        const std::uint64_t before = Outer().Revision(), signBefore = sign.Revision();
        change();
        EXPECT_TRUE(Outer().Revision() != before || sign.Revision() != signBefore) << name;
    }
    // The last change has left this very offset on the sign, so setting it once more must leave
    // the number alone.
    const std::uint64_t before = sign.Revision();
    Object("Cart/Sign").SetDrawOffset(Compose({1, 0, 0}, NoRotation));
    EXPECT_EQ(sign.Revision(), before) << "the same draw offset again";
}

TEST_F(CanvasRevision, TellsWhoseWidgetsChangedSinceARevisionUntilTheLayoutMovesOn) {
    Look();
    // The two numbers kept here mark points in time: one before both changes to the outer canvas,
    // the other between them.
    const std::uint64_t since = Outer().Revision();
    Get<Image>("UI/Press").SetAlpha(0.5f);
    const std::uint64_t pressed = Outer().Revision();
    Object("UI/Holder").SetLocalPosition({3, 0, 0});
    // Belongs to the inner canvas, so it must be missing from what the outer one tells.
    Object("UI/Inner/Badge").SetLocalPosition({5, 0, 0});
    const auto changedSince = [&](std::uint64_t revision) {
        std::vector<const SceneObject*> objects;
        EXPECT_TRUE(Outer().ChangedSince(revision, objects));
        // The set sorts the paths and merges repeats, so the checks depend neither on the order
        // nor on how often an object is told of.
        std::set<std::string> paths;
        for (const SceneObject* object : objects) paths.insert(object->Path());
        return paths;
    };
    // A holder without widgets of its own is told of by those below it.
    EXPECT_THAT(changedSince(since), testing::ElementsAre("UI/Holder/Panel", "UI/Press"));
    // The button changed up to this number and not after it, so it is no longer told of.
    EXPECT_THAT(changedSince(pressed), testing::ElementsAre("UI/Holder/Panel"));
    EXPECT_THAT(changedSince(Outer().Revision()), testing::IsEmpty());

    // Switching a widget off moves the layout on, after which the canvas can no longer say what
    // changed since the older number.
    Object("UI/Label").SetActive(false);
    Look();
    std::vector<const SceneObject*> objects;
    // The answer is false and the list stays empty, so a caller gets no partial list and has to
    // start afresh.
    EXPECT_FALSE(Outer().ChangedSince(since, objects));
    EXPECT_TRUE(objects.empty());
}

}  // namespace
}  // namespace engine
