/*
 * Checks where widgets end up and how large they are, for anchors, rows, grids and text. The
 * canvas tests load JSON on a screen of 200 by 400, change something and compare sizes in canvas
 * units with positions in pixels. The rich text tests need no canvas: they parse markup into
 * single characters and look at the code, size and colour of each. The last test feeds parsed text
 * to the text layout with and without wrapping.
 */
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text/text_layout.h"
#include "widget_test.h"

namespace engine {
namespace {

class Layout : public WidgetTest {
protected:
    Vec2 SizeOf(std::string_view path) { return Get<Widget>(path).Size(); }
    Vec2 PixelOf(std::string_view path) {
        // The size is dropped. It is asked for first so that any layout work this sets off is done
        // before the position is read.
        SizeOf(path);
        return Object(path).Position();
    }
};

TEST_F(Layout, AnchorsHoldTheirMarginsOnAnyScreen) {
    LoadCanvas(R"([
      { "name": "Corner", "position": [-10, -20, 0], "components": { "RectTransform": { "anchor": "TopRight", "size": [40, 20] } } },
      { "name": "Bar", "components": { "RectTransform": { "anchor": "Bottom", "size": [-20, 30] } } }])");
    // The margin and half the size are taken off the corner: 200 - 10 - 20 = 170 and 400 - 20 - 10
    // = 370.
    EXPECT_THAT(PixelOf("UI/Corner"), IsNear(170, 370));

    Screen::Resize(400, 1000);
    // The canvas stays 200 wide and is drawn at twice the size, so the corner's pixel is (200 -
    // 30) * 2 = 340 and (500 - 30) * 2 = 940.
    EXPECT_THAT(SizeOf("UI"), IsNear(200, 500));
    EXPECT_THAT(PixelOf("UI/Corner"), IsNear(340, 940));
    // Along a stretched side the size is added to that of the parent, so -20 leaves 180 of 200.
    EXPECT_THAT(SizeOf("UI/Bar"), IsNear(180, 30));

    Get<RectTransform>("UI/Corner").SetSizeDelta({40, 120});
    // The top edge stays 20 below the screen's, so the centre drops to 500 - 20 - 60 = 420, which
    // is 840 in pixels.
    EXPECT_THAT(PixelOf("UI/Corner"), IsNear(340, 840)) << "it grows away from its anchor";
    EXPECT_THAT(Get<RectTransform>("UI/Corner").AnchoredPosition(), IsNear(-10, -20));
}

TEST_F(Layout, ACopyOrANewParentDoesNotMoveAnAnchoredWidget) {
    LoadCanvas(R"([
      { "name": "Coin", "components": { "RectTransform": { "anchor": "TopLeft", "size": 20 } } },
      { "name": "Purse", "components": { "RectTransform": { "anchor": "BottomRight", "size": 50 } } }])");
    const Vec2 before = PixelOf("UI/Coin");

    Instantiate(Object("UI/Coin"), {.parent = Object("UI")})->SetName("Copy");
    // The purse has another anchor and another size, so the coin's offset from its parent has to
    // change for its pixel to stay.
    Object("UI/Coin").SetParent(Object("UI/Purse"));
    EXPECT_THAT(PixelOf("UI/Copy"), IsNear(before.x, before.y));
    EXPECT_THAT(PixelOf("UI/Purse/Coin"), IsNear(before.x, before.y));
}

TEST_F(Layout, ARowSharesItsSpareRoomAndClosesUpWhenAChildGoes) {
    LoadCanvas(R"([{ "name": "Row",
      "components": { "RectTransform": { "size": [0, 50] }, "LayoutGroup": { "spacing": 10, "padding": 5 } },
      "children": [
        { "name": "Fixed", "components": { "RectTransform": { "size": [40, 20] } } },
        { "name": "Wide", "components": { "RectTransform": {}, "LayoutElement": { "flexible": 1 } } } ] }])");
    // Padding of 5 and half of 40 put the centre at 25. The wide child gets what is left: 200 - 2
    // * 5 - 40 - 10 = 140, and 50 - 2 * 5 = 40 in height.
    EXPECT_THAT(PixelOf("UI/Row/Fixed"), IsNear(25, 200));
    EXPECT_THAT(SizeOf("UI/Row/Wide"), IsNear(140, 40));

    Object("UI/Row/Fixed").SetActive(false);
    // The spacing goes together with the child that left, so the whole 190 between the paddings is
    // shared out.
    EXPECT_THAT(SizeOf("UI/Row/Wide"), IsNear(190, 40));
    EXPECT_THAT(PixelOf("UI/Row/Wide"), IsNear(100, 200));
}

TEST_F(Layout, HuggingGroupsFollowTheirContents) {
    LoadCanvas(R"([
      { "name": "Grid", "components": { "RectTransform": { "anchor": "Top" },
                                        "LayoutGroup": { "perLine": 2, "spacing": 10, "hug": true, "align": "TopLeft" } },
        "children": [{ "name": "Cell", "components": { "RectTransform": { "size": 30 } }, "repeat": { "count": 3 } }] },
      { "name": "Tag", "components": { "RectTransform": { "size": [1, 30] }, "LayoutGroup": { "hug": true } },
        "children": [{ "name": "Price", "components": { "RectTransform": {}, "Text": { "text": "8", "fontSize": 20, "hug": true } } }] }])");
    // Three cells at two to a line make two lines, 30 + 10 + 30 = 70 high. The third cell starts
    // the second line, with its centre at 400 - 40 - 15 = 345.
    EXPECT_THAT(SizeOf("UI/Grid"), IsNear(200, 70));
    EXPECT_THAT(Object("UI/Grid").Child(2).Position(), IsNear(15, 345));

    const float oneDigit = SizeOf("UI/Tag").x;
    Get<Text>("UI/Tag/Price").SetText("888");
    // The text hugs its digits and the group hugs the text, so a change of text has to pass
    // through both.
    EXPECT_NEAR(SizeOf("UI/Tag").x, 3 * oneDigit, 1);
}

TEST(RichText, TagsNestAndNeedNotBeClosed) {
    const auto text = widgets::ParseRichText(
        R"(1<size=50%>/<color=#FF0000>é</size>x</color><br><size=1.5><sprite="LevelResources/Money" index=0>)", 40);
    ASSERT_EQ(text.size(), 6);
    const auto is = [&](int i, char32_t code, float size, bool red) {
        return text[i].code == code && text[i].size == size && (text[i].color == Color{1, 0, 0, 1}) == red;
    };
    EXPECT_TRUE(is(0, '1', 40, false) && is(1, '/', 20, false) && is(2, U'é', 20, true) && is(3, 'x', 40, true));
    // A line break becomes a character of its own, and an icon has the code 0 and carries the name
    // of its sprite.
    EXPECT_TRUE(is(4, '\n', 40, false) && is(5, 0, 1.5f, false));
    EXPECT_EQ(text[5].sprite, "LevelResources/Money");
}

TEST(RichText, WhatIsNoTagIsShownAsWritten) {
    // Each byte must come out as one character. The last text is the first byte of a longer UTF-8
    // sequence that breaks off, which must neither vanish nor read past the end.
    for (std::string_view text : {"a<b", "1 < 2 > 0", "<size=big>", "<size=-1>", "<color=#12>", "<", "\xE2"})
        EXPECT_EQ(widgets::ParseRichText(text, 40).size(), text.size()) << text;
}

TEST_F(Layout, LongTextWrapsAndShrinksIntoItsBox) {
    const auto text = widgets::ParseRichText("Try to clean up some space and try again", 40);
    const auto extent = [&](bool wrap) {
        return widgets::LayOutText(text, {.size = {200, 100}, .wrap = wrap, .shrink = true}).extent;
    };
    // On one line the text shrinks until it just fills the width of 200. With wrapping it can stay
    // larger, and so stands more than three times as high.
    EXPECT_NEAR(extent(false).x, 200, 0.5);
    EXPECT_LE(extent(true).x, 200.5);
    EXPECT_LE(extent(true).y, 100.5);
    EXPECT_GT(extent(true).y, 3 * extent(false).y);
}

}  // namespace
}  // namespace engine
