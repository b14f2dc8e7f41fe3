/*
 * Switches the screens of the UI directly and checks which are open, which one counts as current,
 * and how far a fade has come. The pop-up screen is replaced by a small one with two pop-ups. Open
 * and current are separate questions here: OpenScreens reads the state of every screen, while
 * IsCurrent asks the UI.
 */
#include "engine/data/type.h"
#include "engine/widgets/canvas_group.h"
#include "state/events.h"
#include "support/game_test.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "ui/screens/pop_up_screen.h"

namespace {

using enum GameScreenType;
using testing::ElementsAre;

class Screens : public GameTest {
protected:
    // The type has to be registered by the time the level boots, since the template given here
    // names FullscreenPopUp as a component. The template holds only NoAds and StarterPack, which
    // is why asking for Tickets throws further down.
    Screens() {
        settings.prepare = [] { engine::TypeRegistry::Shared().Add<UI::FullscreenPopUps::FullscreenPopUp>(); };
        Provide("ui/screens/pop_ups",
                R"({ "components": { "CanvasGroup": {}, "PopUpScreen": { "type": "PopUp" } }, "children": [
          { "name": "NoAds", "use": "ui/pop_up", "active": false, "with": { "onClose": [{ "target": ".", "call": "CloseButton" }] },
            "components": { "FullscreenPopUp": { "type": "NoAds" } } },
          { "name": "Pack", "active": false, "components": { "FullscreenPopUp": { "type": "StarterPack" } } }] })");
        Boot("[]");
    }

    static GameUI& Ui() { return *GameUI::I(); }
    static engine::SceneObject& Part(std::string_view path) { return *Ui().Object().Find(path); }
    static std::vector<GameScreenType> OpenScreens() {
        std::vector<GameScreenType> open;
        for (const auto& screen : Ui().Screens()) {
            if (screen->Opened()) open.push_back(screen->Type());
        }
        return open;
    }
};

TEST_F(Screens, AFadeRunsOnRealTimeAndTurnsAroundWhereItIs) {
    const engine::CanvasGroup& hud = *Part("Gameplay").GetComponent<engine::CanvasGroup>();
    // With game time stopped, a fade that ran on it would stay where it began.
    engine::Time::SetScale(0);
    Ui().OpenScreen(Cutscene);
    Wait(0.05);
    const float reached = hud.Alpha();
    EXPECT_THAT(reached, testing::AllOf(testing::Gt(0), testing::Lt(1)));

    Ui().OpenScreen(Gameplay);
    // Nothing waits in between: the fade must already be going up from where it was, and one
    // started again from 0 would fail.
    EXPECT_GT(hud.Alpha(), reached);
    Wait(0.25);
    EXPECT_EQ(hud.Alpha(), 1);
    EXPECT_FALSE(Part("Cutscene").IsActive());

    // The open screen closes and none opens for MainMenu, but Gameplay still counts as current.
    Ui().OpenScreen(MainMenu);
    EXPECT_THAT(OpenScreens(), testing::IsEmpty());
    EXPECT_TRUE(Ui().IsCurrent(Gameplay));
}

TEST_F(Screens, OnePopUpReplacesAnotherAndItsCloseButtonLeadsBackToTheGame) {
    Ui().OpenPopUp(PopUpType::StarterPack);
    Ui().OpenPopUp(PopUpType::NoAds);
    Wait(0.3);
    EXPECT_THAT(OpenScreens(), ElementsAre(PopUp));
    EXPECT_FALSE(Part("PopUps/Pack").IsActive());

    Do("tap " + Part("PopUps/NoAds/Card/Close").Path());
    EXPECT_THAT(OpenScreens(), ElementsAre(Gameplay));
    EXPECT_THAT([] { Ui().GetScreen<PopUpScreen>(PopUp)->GetPopUp(PopUpType::Tickets); },
                testing::ThrowsMessage<std::exception>("Tickets is not supported"));
}

TEST_F(Screens, ASwitchThatClosesAPopUpEndsOnTheScreenAskedFor) {
    for (const GameScreenType wanted : {Cutscene, ErrorPopup, Gameplay}) {
        Ui().OpenPopUp(PopUpType::NoAds);
        Ui().OpenScreen(wanted);
        EXPECT_THAT(OpenScreens(), ElementsAre(wanted));
        EXPECT_TRUE(Ui().IsCurrent(wanted));
        // Asks for the object's own flag, since IsActive would also be false if only the PopUps
        // object above it were off.
        EXPECT_FALSE(Part("PopUps/NoAds").IsActiveSelf());
    }
}

TEST_F(Screens, TheDriverTapsOnlyWhatAPlayerCouldReach) {
    // Gives the driver's answer back as text, so that a refusal and its reason can be read.
    const auto tap = [&](std::string_view path) { return Game().Execute("tap " + Part(path).Path()).Dump(); };
    EXPECT_THAT(tap("Pause/Card/Body/Continue"), testing::HasSubstr("hidden"));
    EXPECT_THAT(tap("Gameplay/Money/Amount"), testing::HasSubstr("takes no touches"));

    // The HUD stays on beneath the pause card, so its button is now covered rather than hidden.
    Ui().OpenScreen(Pause, false, true);
    EXPECT_THAT(tap("Gameplay/Menu/Pause"), testing::HasSubstr("covered"));
    EXPECT_THAT(Do("texts").Dump(), testing::HasSubstr("Continue"));
    tap("Pause/Card/Body/Continue");
    Wait(0.3);
    EXPECT_THAT(Do("texts").Dump(), testing::Not(testing::HasSubstr("Continue")));
}

TEST_F(Screens, TheStarterPackIsOfferedFromTheEndOfTheTutorialUntilItIsTaken) {
    const engine::SceneObject& button = *Ui().Object().FindDescendant("StarterPack");
    EXPECT_FALSE(button.IsActiveSelf());
    Profile().startTutorialDone = true;
    Events::Game().OnStartTutorialCompleted.Raise();
    EXPECT_TRUE(button.IsActiveSelf());
    Profile().SetStarterPackPurchased();
    EXPECT_FALSE(Ui().GameplayScreen()->CanShowStarterPackButton());
}

}  // namespace
