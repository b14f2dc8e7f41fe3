/*
 * Follows a VIP car from the rule that lets it come, through its arrival and countdown, to an
 * accepted or lapsed offer. The advert state set with Do() decides whether a VIP may come and how
 * watching ends. What the player sees depends on distance: the panel at the car, the marker
 * further off, and an arrow with a faded canvas from far away.
 */
#include "cars/vip/rewarded_pit_stop.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text.h"
#include "support/rewards_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"

namespace {

class Vips : public RewardsTest {
protected:
    RewardedPitStop& Desk(std::string_view bay = "Bay") { return Get<RewardedPitStop>(bay); }
    static float TimeLeft() { return *RewardedPitStop::TimeLeftToAcceptVIPOrder; }
    static constexpr float ArrivedAcceptWaitTime = RewardedPitStop::ArrivedAcceptWaitTime;
    // Puts the player beside the car and gives the offer panel time to open, which has to come
    // before a tap on Watch.
    void StepUp() {
        PutPlayer({-3, 0, -9});
        Wait(1.5);
    }
};

TEST_F(Vips, OneComesAfterEveryFifthCarIfThereAreTwoBaysAnAdvertAndNoOtherVip) {
    BootGarage();
    // Zero is a multiple of five too, but no car has been served yet, so it must be refused.
    for (const int served : {0, 4, 5, 6, 10}) {
        EXPECT_EQ(Desk("Bay2").CanSpawnRewardCar(served), served == 5 || served == 10) << served;
    }
    Do("adverts none");
    EXPECT_FALSE(Desk().CanSpawnRewardCar(5));
    Do("adverts fill");
    AwaitVip();
    // The same bay agreed to 5 above, so the refusal comes from the VIP already standing in the
    // other one.
    EXPECT_FALSE(Desk("Bay2").CanSpawnRewardCar(5));

    Boot();
    Wait(1);
    Object("Bay2").SetActive(false);
    EXPECT_FALSE(Desk().CanSpawnRewardCar(5));
}

TEST_F(Vips, TheirCarsTakeTurnsAndWithoutAnyAnOrdinaryOneComes) {
    BootGarage("", R"("@cars/vip/oil", "@cars/vip/paint")");
    // Two cars take turns, so the third request wraps round to the first.
    for (const char* name : {"oil", "paint", "oil"}) EXPECT_EQ(Desk().GetRewardedCar()->Object().Name(), name);

    BootGarage("", "");
    WaveOrderThrough();
    AwaitOrder();
    EXPECT_FALSE(TheCar().IsAdCar());
}

TEST_F(Vips, AnAcceptedOnePaysItsFixedReward) {
    BootGarage();
    AwaitVip();
    const int before = WorthOf(Cash());
    StepUp();
    Tap("Bay/Vip/Panel/Watch");
    WaveOrderThrough();
    Await([&] { return WorthOf(Cash()) > before; });
    EXPECT_EQ(WorthOf(Cash()) - before, 150);
}

TEST_F(Vips, AfterAnAdvertClosedEarlyTheCountdownGoesOnAndTheBayIsFreed) {
    BootGarage();
    AwaitVip();
    StepUp();
    Wait(20);
    const float left = TimeLeft();
    // Held apart from Desk(), because ArrivedCar() is emptied when the offer lapses while the car
    // itself still has to drive off and be destroyed.
    const engine::Ref<CarPitStop> vip = Desk().ArrivedCar();
    Do("adverts skip");
    Tap("Bay/Vip/Panel/Watch");
    Wait(AdvertSeconds);
    EXPECT_LT(TimeLeft(), left - 1);
    // Without adverts no further VIP may come, so the next order belongs to an ordinary car.
    Do("adverts none");
    Await([&] { return !Desk().ArrivedCar(); }, left);
    EXPECT_EQ(Get<engine::Text>(Hud + "Boosts/Vip/Time").Content(), "00:00");
    EXPECT_EQ(AnalyticsEvents("vip_client_declined").size(), 1);
    AwaitOrder();
    Await([&] { return !vip; });
}

TEST_F(Vips, TheCountdownStartsWithTheWholeMinuteWhenTheArrivalCutsceneGivesTheHudBack) {
    BootGarage();
    WaveOrderThrough();
    Await([&] { return static_cast<bool>(Desk().ArrivedCar()); }, 30);
    ASSERT_TRUE(CameraManager::I()->Busy());
    Await([] { return GameUI::I()->IsCurrent(GameScreenType::Gameplay); });
    Wait(0.1);
    // A countdown begun on arrival would already have lost the length of the cutscene. The half
    // second of slack covers the short wait above.
    EXPECT_GT(TimeLeft(), ArrivedAcceptWaitTime - 0.5);
    EXPECT_EQ(Get<engine::Text>(Hud + "Boosts/Vip/Time").Content(), "01:00");
}

TEST_F(Vips, FromAfarTheMarkerShowsThePayAndAnArrowLeadsToItAndATapOnTheTimerPopsIt) {
    BootGarage();
    AwaitVip();
    ASSERT_TRUE(Object("Bay/Vip/Marker").IsActive());
    EXPECT_THAT(Get<engine::Text>("Bay/Vip/Marker/Amount").Content(), testing::HasSubstr("150"));

    const engine::SceneObject& arrows = Object(Hud + "Arrows");
    const int before = arrows.ChildCount();
    PutPlayer({50, 0, -55});
    Wait(1);
    EXPECT_EQ(arrows.ChildCount(), before + 1);

    PutPlayer({0, 0, -30});
    Wait(1);
    Tap(Hud + "Boosts/Vip");
    EXPECT_FALSE(CameraManager::I()->Busy());
    // The tap makes the marker shrink and spring back, and a second later its scale must be
    // exactly 1 again. The camera stays put because the marker is in view from here.
    EXPECT_LT(Object("Bay/Vip/Marker").LocalScale().x, 1);
    Wait(1);
    EXPECT_EQ(Object("Bay/Vip/Marker").LocalScale().x, 1);
}

TEST_F(Vips, TheOfferOpensNearTheCarFadesOutsideTheZoneAndTheHudShowsTheWay) {
    BootGarage();
    AwaitVip();
    EXPECT_FALSE(Object("Bay/Vip/Panel").IsActive());
    StepUp();
    EXPECT_TRUE(Object("Bay/Vip/Panel").IsActive());
    EXPECT_FALSE(Object("Bay/Vip/Marker").IsActive());
    Tap(Hud + "Boosts/Vip");
    EXPECT_FALSE(CameraManager::I()->Busy());

    PutPlayer({50, 0, -55});
    Wait(3);
    // The canvas on Bay/Vip holds both panel and marker, so its alpha hides them together. Only
    // from out here does a tap on the timer send the camera to the car.
    EXPECT_EQ(Get<engine::CanvasGroup>("Bay/Vip").Alpha(), 0);
    Tap(Hud + "Boosts/Vip");
    EXPECT_TRUE(CameraManager::I()->Busy());

    Wait(4);
    PutPlayer({0, 0, -30});
    Wait(1);
    EXPECT_EQ(Get<engine::CanvasGroup>("Bay/Vip").Alpha(), 1);
    EXPECT_FALSE(Object("Bay/Vip/Panel").IsActive());
    EXPECT_TRUE(Object("Bay/Vip/Marker").IsActive());
}

}  // namespace
