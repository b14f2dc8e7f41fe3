/*
 * Drives a booted game through waits, taps and direct calls, and checks what the HUD shows and
 * what the save holds. The boost tests boot for themselves, because some need a changed
 * configuration or save first. The ad break tests share one bay booted in SetUp, and start a break
 * either by finishing an order or by calling Trigger.
 */
#include "engine/widgets/pointer.h"
#include "engine/widgets/text.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/rewards_test.h"
#include "ui/adverts/ad_break_pop_up.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

namespace {

class HudAdverts : public RewardsTest {
protected:
    bool Shown(const std::string& path) { return Object(Hud + path).IsActive(); }
    std::string Label(const std::string& path) { return Get<engine::Text>(Hud + path).Content(); }
};

class Boosts : public HudAdverts {
protected:
    bool OnOffer() { return Shown("Boosts/Speed") || Shown("Boosts/Income"); }
    static bool IncomeBoosted() { return PlayerManager::I()->PlayerInstance()->IncreasedIncome(); }
};

TEST_F(Boosts, OneIsOfferedEveryMinuteOrTwoUnlessTheyAreSwitchedOff) {
    Boot("[]");
    // Nothing may appear in the first 58 seconds, and the next wait ends 58 + 62 = 120 seconds
    // after the boot, which gives the one to two minutes.
    EXPECT_FALSE(Game().WaitUntil([this] { return OnOffer(); }, 58));
    EXPECT_TRUE(Game().WaitUntil([this] { return OnOffer(); }, 62));
    EXPECT_TRUE(Game().WaitUntil([this] { return !OnOffer(); }, 2000));

    SetRemoteConfig(R"({ "game_config": { "playerSpeedShowRewarded": false } })");
    Boot();
    // Longer than the 120 seconds within which an offer must otherwise have come.
    EXPECT_FALSE(Game().WaitUntil([this] { return OnOffer(); }, 130));
}

TEST_F(Boosts, ASavedOneRunsOutItsTimeWhateverIsOfferedMeanwhile) {
    Boot("[]");
    // Written before QuitAndBoot, so that the second boot finds a boost with 300 seconds left. The
    // label reads 4:55 once five of them have gone.
    Saves().SaveData().buff.buffs = {{Core::Storage::BuffType::PlayerIncomeIncrease, 300}};
    GiveTickets(1);
    QuitAndBoot();
    Await([this] { return Label("Boosts/Income/Time") == "4:55"; });
    Tap(Hud + "Boosts/Income");
    // The tap falls on a boost that is already running, so it must not spend the ticket.
    EXPECT_EQ(Tickets(), 1);

    // 4:55 is 295 seconds, so 294 more leave 0:01, and the last 1.1 carry it past the end.
    Wait(294);
    EXPECT_EQ(Label("Boosts/Income/Time"), "0:01");
    EXPECT_TRUE(IncomeBoosted());
    Wait(1.1);
    EXPECT_FALSE(IncomeBoosted());
    EXPECT_FALSE(Shown("Boosts/Income"));
}

TEST_F(Boosts, EachRightHandButtonKeepsItsPlaceWhileTheOthersComeAndGo) {
    Boot();
    // Where the layout puts it, in pixels, whether or not it is scaled to nothing for want of a VIP.
    std::vector<engine::Vec3> places;
    // The first pair, with neither button active, gives the place that the other three are
    // measured against.
    for (const auto& [speed, income] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Object(Hud + "Boosts/Speed").SetActive(speed);
        Object(Hud + "Boosts/Income").SetActive(income);
        Wait(0.1);
        places.push_back(Object(Hud + "Boosts/Vip").Position());
    }
    for (const engine::Vec3& place : places) EXPECT_LT(glm::distance(place, places.front()), 0.5f);
}

TEST_F(Boosts, TheButtonSaysWhatItCostsOnceAnAdvertIsThere) {
    Boot("[]");
    Object(Hud + "Boosts/Speed").SetActive(true);
    // With no advert to be had, the tap leaves the button waiting. Filling brings the advert mark,
    // and a ticket then takes that mark's place.
    Do("adverts none");
    Tap(Hud + "Boosts/Speed");
    Wait(1);
    EXPECT_TRUE(Shown("Boosts/Speed/Idle/Wait"));
    Do("adverts fill");
    Await([this] { return Shown("Boosts/Speed/Watch/Advert"); });
    GiveTickets(1);
    EXPECT_FALSE(Shown("Boosts/Speed/Watch/Advert"));
    EXPECT_TRUE(Shown("Boosts/Speed/Watch/Ticket"));
}

class AdBreaks : public HudAdverts {
protected:
    void SetUp() override {
        // Set before the boot, so that the game starts with the short advert delays and the bonus
        // of 40.
        SetRemoteConfig(R"({ "game_config": { "adBreakMoneyRewardAmount": 40 },
                             "ad_config": { "after_first_start": 1, "after_start": 1, "between_interstitial": 1 } })");
        BootBay("lift", R"("cars": ["@cars/repair"])");
        Wait(3);
    }
    static void Trigger() { GameUI::I()->GameplayScreen()->TriggerAdBreak(); }
};

TEST_F(AdBreaks, APayoutIsFollowedByACountdownAnAdvertAndABonus) {
    const auto ended = CountRaises(AdBreakPopUp::OnInterstitialEnded());
    WaveOrderThrough();
    Await([this] { return Shown("AdBreak"); });
    EXPECT_EQ(Label("AdBreak/Countdown"), "AD IN 4");
    EXPECT_EQ(Label("AdBreak/Bonus"), R"(+40<sprite="LevelResources/Money" index=0>)");
    Wait(2.5);
    // A trigger during the countdown must not restart it: 4 - 2.5 leaves 1.5 seconds, shown as 2,
    // where a restart would show 4.
    Trigger();
    EXPECT_EQ(Label("AdBreak/Countdown"), "AD IN 2");
    Wait(3 + AdvertSeconds);
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(Money(), 40);
    // The bonus raises the balance to 40 but does not count as earned.
    EXPECT_EQ(Profile().GetResourceSaveByType(ResourceType::Money).earnedTotal, 0);
    Kill();
    Boot();
    EXPECT_TRUE(Profile().firstInterstitialWatched);
}

TEST_F(AdBreaks, WatchingAtOncePaysOnceHoweverOftenItIsPressed) {
    Trigger();
    Wait(1);
    Tap(Hud + "AdBreak/Watch");
    // Called directly after the tap as a second press; paying twice would make 80.
    Get<AdBreakPopUp>(Hud + "AdBreak").WatchInterstitialButton();
    Wait(5 + AdvertSeconds);
    EXPECT_EQ(Money(), 40);
}

TEST_F(AdBreaks, AFingerPutDownOnTheAdvertSteersAsSoonAsItCloses) {
    const auto ended = CountRaises(AdBreakPopUp::OnInterstitialEnded());
    const engine::Vec2 spot{270, 380};
    Trigger();
    // Waits for a widget under the finger's spot. The event count must still be 0 then, or the
    // advert would have closed before the touch began.
    Await([&] { return static_cast<bool>(engine::Pointer::WidgetAt(spot)); }, 10);
    ASSERT_EQ(*ended, 0) << "the advert is on the screen";
    Game().Touch(engine::TouchPhase::Began, spot);
    for (int frame = 0; *ended == 0; ++frame) {
        ASSERT_LT(frame, 600);
        // The offset alternates so that the finger moves in each frame. The limit of 600 frames
        // ends the test if the advert never closes.
        Game().Touch(engine::TouchPhase::Moved, spot + engine::Vec2(0, frame % 2 ? -40 : -50));
    }

    const engine::SceneObject& player = PlayerManager::I()->PlayerInstance()->Object();
    const engine::Vec3 from = player.Position();
    // No new touch begins here: the finger that went down on the advert must itself move the
    // player.
    for (int frame = 0; frame < 30; ++frame) Game().Touch(engine::TouchPhase::Moved, spot + engine::Vec2(0, -50));
    EXPECT_GT(engine::Distance(player.Position(), from), 4);
}

TEST_F(AdBreaks, AnInterruptedOneStartsAgainWithTheHudUnlessAdvertsAreGoneByThen) {
    // The run with adverts allowed comes first, since `noAds` stays set in the profile once it is
    // true.
    for (const bool noAds : {false, true}) {
        Trigger();
        Wait(2);
        GameUI::I()->OpenScreen(GameScreenType::Pause);
        // Outlasts the four-second countdown, so a break that ran on under the pause screen would
        // have paid by now and spoiled the final check for 0.
        Wait(10);
        Profile().noAds = noAds;
        GameUI::I()->OpenScreen(GameScreenType::Gameplay);
        ASSERT_EQ(Shown("AdBreak"), !noAds);
        if (!noAds) EXPECT_EQ(Label("AdBreak/Countdown"), "AD IN 4");
    }
    EXPECT_EQ(Money(), 0);
}

}  // namespace
