/*
 * Checks which camera is live, and who holds it, as cutscenes, zones and screens compete. Tests
 * start a cutscene through CameraManager, wait for a point in its flight, then compare the live
 * rig's name or the target's place in the view. The waits are tied to the length of a cutscene, so
 * changing its timing means changing them too.
 */
#include "pawns/actions/pawn_actions.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/events.h"
#include "support/game_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/camera/player_triggers.h"
#include "ui/screens/game_ui.h"

namespace {

class Cameras : public GameTest {
protected:
    static constexpr const char* Targets =
        R"([{ "name": "Lift", "position": [60, 0, 0] }, { "name": "Rack", "position": [0, 0, 60] }])";

    static CameraManager& Manager() { return *CameraManager::I(); }
    static PawnActions& Actions() { return *PlayerManager::I()->PlayerInstance()->Actions(); }
    static std::string Live() { return Manager().Camera()->GetComponent<engine::CameraRig>()->Live()->Object().Name(); }
    // Viewport coordinates run from 0 to 1, so the middle is (0.5, 0.5); the tolerance is 2% of
    // the view.
    bool IsCentred(std::string_view path) {
        const engine::Vec2 point = Manager().Camera()->WorldToViewportPoint(Object(path).Position());
        return engine::Distance(point, engine::Vec2(0.5f)) < 0.02f;
    }
};

TEST_F(Cameras, ACutsceneFliesOutAndBackAndOnlyAForcedOneBreaksIn) {
    Boot(Targets);
    std::string heard;
    Events::Game().OnCutsceneStart.Add(Game(), [&] { heard += "start "; });
    Events::Game().OnCutsceneEnd.Add(Game(), [&] { heard += "end"; });

    Manager().WorkerUpgradeFocusCutscene(Object("Lift"));
    // Not forced, so it is ignored while the first one runs: the view still goes to the lift.
    Manager().WorkerUpgradeFocusCutscene(Object("Rack"));
    Wait(1.5);
    EXPECT_TRUE(IsCentred("Lift"));
    EXPECT_FALSE(Actions().IsEnabled());

    // Forced, so it replaces the running cutscene. The one replaced raises no end and the ignored
    // one no start, which gives "start start end".
    Manager().SetFocusCutscene({.target = Object("Rack"), .force = true}, true);
    Wait(1.5);
    EXPECT_TRUE(IsCentred("Rack"));
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::Cutscene));

    Wait(1);
    EXPECT_EQ(heard, "start start end");
    EXPECT_EQ(Live(), "OnFoot");
    EXPECT_TRUE(Actions().IsEnabled() && !Manager().Busy() && GameUI::I()->IsCurrent(GameScreenType::Gameplay));
}

TEST_F(Cameras, UnderAnotherScreenACutsceneReleasesOnlyItsOwnLock) {
    // `live` is the camera expected once the cutscene is over: the walking one after a flight
    // back, the focus without it, and the zone's view if that was activated meanwhile.
    struct Case {
        bool flyBack;
        bool zoneView;
        const char* live;
    };
    Boot(Targets);
    for (const auto [flyBack, zoneView, live] :
         {Case{true, false, "OnFoot"}, {false, false, "Focus"}, {true, true, "ZoneUpgrade"}}) {
        Manager().SetFocusCutscene({.target = Object("Lift")}, flyBack);
        if (zoneView) Manager().ActivateCamera(CameraType::ZoneUpgrade, true);
        // Opened during the cutscene, whose end must not put another screen in its place.
        GameUI::I()->OpenScreen(GameScreenType::Pause);
        Wait(2.5);
        EXPECT_EQ(Live(), live);
        EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::Pause));
        // Clears the lock that a case may leave behind, so that the next one starts free.
        Manager().UnlockCameraLock();
    }
}

TEST_F(Cameras, ACustomBlendHoldsForOneChangeOnly) {
    Boot(Targets);
    const engine::CameraBlend cut{.style = engine::CameraBlend::Style::Cut};
    // With cuts both ways the lift is centred within 0.3 seconds. The later cutscene, given no
    // blend, must still be on its way after the same time.
    Manager().SetFocusCutscene({.target = Object("Lift"), .customBlend = Optional(TransitionCameraBlends{cut, cut})},
                               true);
    Wait(0.3);
    EXPECT_TRUE(IsCentred("Lift"));
    Wait(2.5);
    Manager().SetFocusCutscene({.target = Object("Lift")}, true);
    Wait(0.3);
    EXPECT_FALSE(IsCentred("Lift"));
}

TEST_F(Cameras, ZonesHoldTheirViewAndActionWhileThePlayerIsInside) {
    Boot(R"([{ "name": "View", "use": "camera/view_zone" }, { "name": "Bench", "use": "stations/action_zone" }])");
    EXPECT_EQ(Live(), "OnStreet");
    EXPECT_EQ(Actions().CurrentAction(), PawnAction::RepairingWrench);
    Get<ActionTrigger>("Bench").Toggle(false);
    Wait(0.5);
    EXPECT_NE(Actions().CurrentAction(), PawnAction::RepairingWrench);

    // The cutscene takes the view from the zone, and must give it back to the zone's camera rather
    // than to OnFoot, as the player is still inside.
    Manager().SetFocusCutscene({.target = Object("View")}, true);
    Wait(1);
    EXPECT_EQ(Live(), "Focus");
    Wait(1.5);
    EXPECT_EQ(Live(), "OnStreet");

    // Dragging the finger from 400 to 600 and holding it walks the player out of the view zone.
    Do("touch down 270 400");
    Do("touch move 270 600");
    Wait(2);
    EXPECT_EQ(Live(), "OnFoot");
}

}  // namespace
