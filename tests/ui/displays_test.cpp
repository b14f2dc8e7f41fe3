/*
 * Checks the money counter, floating gains, progress ring and toast by changing the game's state
 * and reading the widgets at chosen moments. The short waits land inside or just after an
 * animation, so they depend on its duration. Money tests go through Earn, and Counter joins both
 * of the counter's labels into one string.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "support/game_test.h"
#include "ui/displays/generic_loading_ui.h"
#include "ui/displays/popup.h"
#include "ui/screens/game_ui.h"

namespace {

class Displays : public GameTest {
protected:
    /// The money counter's amount and difference.
    static std::string Counter() {
        const engine::SceneObject& counter = *GameUI::I()->Object().Find("Gameplay/Money");
        const auto read = [&](const char* name) { return counter.Find(name)->GetComponent<engine::Text>()->Content(); };
        return read("Amount") + "|" + read("Difference");
    }
    void Earn(int amount, double thenWait) {
        Profile().AddResource(ResourceType::Money, amount);
        Wait(thenWait);
    }
};

// The 5 comes while +15 still shows, so the two add up to +20. After the difference has cleared,
// -50 starts a new sum.
TEST_F(Displays, TheCounterSumsQuickChangesAndShowsEachLaterOneToo) {
    Boot("[]");
    Earn(100, 0.1);
    EXPECT_EQ(Counter(), "100|");
    Earn(15, 0.7);
    EXPECT_EQ(Counter(), "115|+15");
    Earn(5, 0.7);
    EXPECT_EQ(Counter(), "120|+20");
    Wait(0.5);
    EXPECT_EQ(Counter(), "120|");
    Earn(-50, 0.1);
    EXPECT_EQ(Counter(), "70|-50");
}

// The 1400 earned under the cutscene appears in the amount, 1.5K, but not as a difference. One
// step past 1500 the short form rounds up: 1505 reads 1.6K.
TEST_F(Displays, TheCounterCatchesUpWithWhatChangedWhileItWasOff) {
    Boot("[]");
    Earn(100, 0.1);
    GameUI::I()->OpenScreen(GameScreenType::Cutscene);
    Wait(0.5);
    Earn(1400, 0.1);
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    EXPECT_EQ(Counter(), "1.5K|");
    Earn(5, 0.1);
    EXPECT_EQ(Counter(), "1.6K|+5");
}

TEST_F(Displays, AGainFloatsUpWithItsIconAndThenGoes) {
    Boot("[]");
    Earn(25, 0.4);
    // The closing colour tag is optional, and the two dots match the quote together with the
    // backslash that escapes it in the dumped JSON.
    const auto floating = testing::ContainsRegex("25(</color>)?<sprite=..LevelResources/Money");
    EXPECT_THAT(Do("texts").Dump(), floating);
    Wait(1.5);
    EXPECT_THAT(Do("texts").Dump(), testing::Not(floating));
}

TEST_F(Displays, ALaterGainTakesOverFromOneStillFloating) {
    Boot("[]");
    Earn(2, 0.4);
    Earn(19, 0.4);
    const std::string shown = Do("texts").Dump();
    EXPECT_THAT(shown, testing::ContainsRegex("19(</color>)?<sprite=..LevelResources/Money"));
    // The non-digit in front keeps a longer number ending in 2 from matching.
    EXPECT_THAT(shown, testing::Not(testing::ContainsRegex("[^0-9]2(</color>)?<sprite=..LevelResources/Money")));
}

TEST_F(Displays, TheRingMarksCompletionAndComesBackWholeFromAnInterruptedHide) {
    Boot(R"([{ "name": "Ring", "use": "ui/progress_ring" }])");
    GenericLoadingUI& ring = Get<GenericLoadingUI>("Ring");
    const engine::Image& fill = Get<engine::Image>("Ring/Dial/Fill");
    const engine::Image& icon = Get<engine::Image>("Ring/Dial/Icon");
    // Copied before any fill, since completion changes the colour and a later partial fill must
    // bring this one back.
    const engine::Color authored = fill.Color();
    ring.UpdateVisibility(true, false);
    EXPECT_FALSE(ring.Object().IsActive()) << "not initialised";

    ring.Initialize();
    // A hidden ring ignores its fill, so the amount stays 0.
    ring.UpdateTimeFill(0.5f);
    EXPECT_EQ(fill.FillAmount(), 0) << "hidden";
    ring.UpdateVisibility(true, true);
    ring.UpdateTimeFill(1);
    EXPECT_NE(fill.Color(), authored);
    EXPECT_EQ(icon.Sprite().Name(), "Elements/Checkmark");
    ring.UpdateTimeFill(0.25f);
    EXPECT_EQ(fill.Color(), authored);
    EXPECT_EQ(icon.Sprite().Name(), "Elements/Wrench");
    // Rest shows what the fill leaves over: 1 - 0.25 = 0.75.
    EXPECT_NEAR(Get<engine::Image>("Ring/Dial/Rest").FillAmount(), 0.75f, 0.01f);

    ring.UpdateVisibility(false, true);
    // Stops partway through the hide. Showing the ring now must cancel it, or the ring would end
    // up inactive or short of full scale.
    Wait(0.25);
    ring.UpdateVisibility(true, false);
    Wait(0.5);
    EXPECT_TRUE(ring.Object().IsActive());
    EXPECT_EQ(Object("Ring/Dial").LocalScale().x, 1);
    ring.UpdateVisibility(false, true);
    Wait(0.5);
    EXPECT_FALSE(ring.Object().IsActive());
}

TEST_F(Displays, ShowingAMessageAgainStartsItsHoldOver) {
    Boot(R"([{ "name": "Toast", "use": "ui/toast" }])");
    const auto scale = [&] { return Object("Toast").LocalScale().x; };
    EXPECT_EQ(scale(), 0);
    // The second showing comes at 0.9 seconds and is checked at 1.8. A single showing is gone
    // after 0.9 + 0.4 = 1.3 seconds, so full scale at 1.8 proves that the hold began again.
    for (int i = 0; i < 2; ++i) {
        Get<Popup>("Toast").ShowPopup();
        Wait(0.9);
        EXPECT_EQ(scale(), 1);
    }
    Wait(0.4);
    EXPECT_EQ(scale(), 0);
}

}  // namespace
