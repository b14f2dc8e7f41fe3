/*
 * Plays touches on a canvas and checks what buttons, sliders and lists make of them. Each test
 * loads its widgets, adds listeners to them, and then taps or drags at pixels of a screen of 200
 * by 400. Listeners have to be added after loading, since they are attached to the widgets found
 * then. Lists are also given time after the finger has left, because they go on moving.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "widget_test.h"

namespace engine {
namespace {

class Touching : public WidgetTest {
protected:
    void CountClicks() {
        // Reaches only the buttons that exist at the time of the call.
        for (const Ref<Button>& button : FindAll<Button>()) button->onClick.Add(button, [this] { ++clicks; });
    }

    static constexpr Vec2 Middle{100, 200};
    int clicks = 0;
};

TEST_F(Touching, AClickNeedsAUsableButtonUnderBothEndsOfTheTouch) {
    // The glow and the cover come after the button and so lie over it. The cover blocks touches
    // but starts switched off.
    LoadCanvas(R"([
      { "name": "Button", "components": { "RectTransform": { "size": 50 }, "Button": {} } },
      { "name": "Glow", "components": { "Image": {} } },
      { "name": "Cover", "active": false, "components": { "Image": { "blocksTouches": true }, "CanvasGroup": { "alpha": 0 } } }])");
    CountClicks();
    Tap(Middle);
    EXPECT_EQ(clicks, 1) << "a plain image lets touches through";

    // The button covers 75 to 125 across, so (10, 10) is off it. One drag only starts on the
    // button, the next only ends there, and the third touch is cancelled.
    Drag(Middle, {10, 10});
    Drag({10, 10}, Middle);
    Touch(TouchPhase::Began, Middle);
    Touch(TouchPhase::Canceled, Middle);
    // Its alpha of 0 makes the cover invisible, yet it still keeps the touch from the button.
    Object("UI/Cover").SetActive(true);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // The group's setting outweighs that of the image on the same object.
    Get<CanvasGroup>("UI/Cover").SetBlocksTouches(false);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);

    Get<Button>("UI/Button").SetInteractable(false);
    Touch(TouchPhase::Began, Middle);
    // A button that cannot be used still counts as interface under the finger, though it gives no
    // click.
    EXPECT_TRUE(Pointer::IsOverInterface(0));
    Touch(TouchPhase::Ended, Middle);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, AWidgetMayVanishUnderTheFinger) {
    LoadCanvas(R"([{ "name": "Panel", "components": { "Slider": {}, "Button": {} } }])");
    Touch(TouchPhase::Began, Middle);
    // The slider and the button have taken the touch by now, so the move and the end that follow
    // concern widgets that are gone.
    DestroyNow(Object("UI/Panel"));
    Touch(TouchPhase::Moved, {10, 10});
    Touch(TouchPhase::Ended, {10, 10});
    EXPECT_FALSE(Pointer::WidgetAt(Middle));
}

TEST_F(Touching, ASliderFollowsTheFingerAndStaysQuietWhenSetSilently) {
    LoadCanvas(R"([{ "name": "Slider", "components": { "RectTransform": { "size": [100, 20] }, "Slider": {} } }])");
    Slider& slider = Get<Slider>("UI/Slider");
    std::vector<float> heard;
    slider.onValueChanged.Add(slider, [&](float value) { heard.push_back(value); });

    // Must leave no trace in what was heard, which holds just the two values of the drag.
    slider.SetValueWithoutNotify(0.5f);
    Drag({75, 200}, {199, 20}, 1);
    // The slider spans 50 to 150, so 75 gives 0.25. The finger at 199 is past its end and the
    // value stops at 1, although the touch has also left the slider's height.
    EXPECT_THAT(heard, testing::ElementsAre(testing::FloatNear(0.25f, 0.001f), 1));
}

TEST_F(Touching, DraggingAListScrollsItWithoutClickingAndItSpringsBackFromItsEnd) {
    LoadCanvas(R"([{ "name": "List",
      "components": { "RectTransform": { "size": 200 }, "Mask": {}, "ScrollView": { "content": "Rows" } },
      "children": [{ "name": "Rows",
        "components": { "RectTransform": { "anchor": "Top" }, "LayoutGroup": { "direction": "Column", "hug": true } },
        "children": [{ "name": "Row", "repeat": { "count": 3 }, "components": { "RectTransform": { "size": [0, 100] }, "Button": {} } }] }] }])");
    CountClicks();
    // The list shows heights 100 to 300, which is two rows of 100. The third lies below, from 0 to
    // 100.
    EXPECT_FALSE(Pointer::WidgetAt({100, 50})) << "the third row is masked";

    // The finger goes up by 280, but the rows can scroll only 300 - 200 = 100. The wait lets them
    // spring back from there, and the third row comes to rest around 150.
    Drag({100, 110}, {100, 390});
    Wait(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(Object("UI/List/Rows").Child(2).Position(), IsNear(100, 150));
    Tap({100, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Touching, ASnappingListRestsOnAPanelAndSaysWhich) {
    LoadCanvas(R"([{ "name": "List", "components": { "SnapList": { "content": "Panels", "horizontal": true } },
      "children": [{ "name": "Panels",
        "components": { "RectTransform": { "anchor": "Left" }, "LayoutGroup": { "spacing": 20, "hug": true } },
        "children": [{ "name": "Panel", "repeat": { "count": 3 }, "components": { "RectTransform": { "size": 120 } } }] }] }])");
    SnapList& list = Get<SnapList>("UI/List");
    std::vector<int> centred;
    list.onPanelCentered.Add(list, [&](int panel, int) { centred.push_back(panel); });

    // Centres the middle panel at once, and the listener must not hear of it, as the first check
    // below expects nothing.
    list.StartAt(1);
    EXPECT_THAT(Object("UI/List/Panels").Child(1).Position(), IsNear(100, 200));
    // Panels are 140 apart, so a pull of 40 stays short of half way. Spread over 60 steps it falls
    // back to the same panel, while the same pull in 4 steps goes on to the next.
    Drag(Middle, {60, 200}, 60);
    Wait(1);
    EXPECT_THAT(centred, testing::IsEmpty()) << "a slow, short pull lets go again";

    Drag(Middle, {60, 200}, 4);
    Wait(1);
    EXPECT_THAT(centred, testing::ElementsAre(2)) << "a flick carries on";
    EXPECT_THAT(Object("UI/List/Panels").Child(2).Position(), IsNear(100, 200));
}

}  // namespace
}  // namespace engine
