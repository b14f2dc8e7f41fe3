/*
 * Plays the offers of the HUD as a player would: it taps widgets by path, reads the texts they
 * show, then checks the wallet and the profile. Boot("[]") starts a game on an empty level, and a
 * later Boot() starts again on what has been saved, which tells a lasting purchase from one that
 * only changed the screen. Skipping the clock stands in for the hours that a discount or the daily
 * offer takes.
 */
#include "engine/scene/scenes.h"
#include "sdk/quorlent.h"
#include "state/boot/game_manager.h"
#include "support/interface_test.h"
#include "ui/adverts/ad_break_pop_up.h"
#include "ui/previews/preview.h"
#include "ui/screens/gameplay_screen.h"

namespace {

using testing::StartsWith;

class Offers : public InterfaceTest {
protected:
    static int Tickets() { return Wallet(ResourceType::RewardTicket); }
    static GameplayScreen& Hud() { return *GameUI::I()->GameplayScreen(); }
};

TEST_F(Offers, NoAdsIsOfferedAfterTheFirstAdBreakAndTakingItLasts) {
    Boot("[]");
    EXPECT_FALSE(Shown("Gameplay/Offers/NoAds"));
    AdBreakPopUp::OnInterstitialEnded().Raise();
    Wait(1);
    EXPECT_GE(Profile().noAdsDiscountStartTime, firstLaunchTime);

    Tap("Gameplay/Offers/NoAds");
    // The discount lasts 7200 seconds and about one has gone by, so some 7199 are left, which
    // reads 01:59 in hours and minutes.
    EXPECT_EQ(TextOf("PopUps/NoAds#Countdown"), "01:59");
    Tap("PopUps/NoAds#TakeNow");
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::Gameplay));
    EXPECT_FALSE(Shown("Gameplay/Offers/NoAds"));
    // Inactive objects are searched too, so a preview that was merely switched off would still be
    // found.
    EXPECT_THAT(engine::FindAll<UI::SelectGarage::Preview>(engine::Inactive::Include), testing::IsEmpty());

    Boot();
    EXPECT_TRUE(Profile().noAds);
    EXPECT_TRUE(Quorlent::HasNoAds());
    EXPECT_EQ(Tickets(), 5);
    AdBreakPopUp::OnInterstitialEnded().Raise();
    EXPECT_FALSE(Shown("Gameplay/Offers/NoAds"));
}

TEST_F(Offers, TheDiscountRunsOutInTheOpenPopUpAndAForcedOneLastsOneOpening) {
    Boot("[]");
    AdBreakPopUp::OnInterstitialEnded().Raise();
    // Leaves at most 2 seconds of the 7200, so the pop-up opens at the discount and the wait of
    // 2.1 seconds runs past its end.
    Do("skip 7198");
    Hud().OpenNoAdsOffer();
    EXPECT_TRUE(Shown("PopUps/NoAds#TakeNow"));
    EXPECT_FALSE(Shown("PopUps/NoAds#Take"));
    Wait(2.1);
    EXPECT_FALSE(Shown("PopUps/NoAds#TakeNow"));
    EXPECT_TRUE(Shown("PopUps/NoAds#Take"));

    Hud().OpenNoAdsForcedDiscountOffer();
    EXPECT_EQ(TextOf("PopUps/NoAds#Countdown"), "02:46");
    Wait(0.3);
    Tap("PopUps/NoAds#Close");
    Hud().OpenNoAdsOffer();
    EXPECT_FALSE(Shown("PopUps/NoAds#Countdown"));
}

TEST_F(Offers, RestartsLeaveNoListenersBehind) {
    Boot("[]");
    const auto listenersAfterRestart = [this] {
        GameManager::I()->RestartScene();
        Do("ready");
        Wait(1);
        return engine::EventBase::ListenerCount();
    };
    // The first restart gives the number to compare with, so what the first boot alone adds is not
    // counted against it.
    const int first = listenersAfterRestart();
    EXPECT_EQ(listenersAfterRestart(), first);
}

TEST_F(Offers, AStarterPackIsGrantedOnceAndCountsForTheLevelBeingPlayed) {
    SetRemoteConfig(R"({"game_config": {"startTutorialEndMilestoneId": "", "starter_pack_percents": 150}})");
    Boot("[]");
    Tap("Gameplay/Offers/StarterPack");
    EXPECT_EQ(TextOf("PopUps/StarterPack#Title"), "Starter Pack");
    EXPECT_EQ(TextOf("PopUps/StarterPack#Value"), "+150%");

    // Opens another pack than that of the level being played: the title and the amounts are this
    // pack's, yet the profile must record 0, not 7.
    Hud().OpenStarterPackOffer(7);
    Wait(0.3);
    EXPECT_EQ(TextOf("PopUps/StarterPack#Title"), "Advanced Pack");
    const int money = std::stoi(TextOf("PopUps/StarterPack#Money"));
    const int tickets = std::stoi(TextOf("PopUps/StarterPack#Tickets"));
    // Were either amount zero, its wallet check below would hold even if nothing had been granted.
    ASSERT_GT(money * tickets, 0);
    Do("tap " + Part("PopUps/StarterPack#Take").Path());

    Boot();
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Tickets(), tickets);
    EXPECT_THAT(Profile().starterPacks, testing::ElementsAre(0));
    EXPECT_FALSE(Shown("Gameplay/Offers/StarterPack"));
}

TEST_F(Offers, OnlyTheFirstTicketPackCountsTwiceAndEachGrantsWhatItShows) {
    Boot("[]");
    for (const int expected : {2, 1}) {
        // The balance carries over the Boot that ends each round, so the gain is measured: 0 to 2,
        // then 2 to 3.
        const int before = Tickets();
        Tap("Gameplay/Tickets");
        EXPECT_EQ(Shown("PopUps/Tickets#FirstTime"), expected == 2);
        EXPECT_EQ(Shown("PopUps/Tickets#OldAmount"), expected == 2);
        EXPECT_EQ(TextOf("PopUps/Tickets#Amount"), std::to_string(expected));
        Tap("PopUps/Tickets#Take");
        EXPECT_EQ(Tickets() - before, expected);
        Boot();
    }
    EXPECT_EQ(AnalyticsEvents("ticket_offer_opened").size(), 2u);
}

TEST_F(Offers, TheDailyOfferComesBackAfterItsWaitEvenInTheOpenPopUp) {
    const std::string daily = "PopUps/Tickets/Card/Body/List/Exchanges/Daily";
    Boot("[]");
    Tap("Gameplay/Tickets");
    Tap(daily + "/Take");
    const int gift = Money();
    EXPECT_GT(gift, 0);

    Tap("Gameplay/Tickets");
    Tap(daily + "/Take");
    EXPECT_EQ(Money(), gift);
    // The prefix fits 11:59:50 to 11:59:59, so a few seconds may pass before the text is read.
    EXPECT_THAT(TextOf(daily + "/Note"), StartsWith("Offer In:\n11:59:5"));

    // Of the 43200 seconds of the wait at most 20 are left, so the offer is still closed after the
    // Boot, and the 20 seconds below end it while the pop-up is open.
    Do("skip 43180");
    Boot();
    Tap("Gameplay/Tickets");
    EXPECT_FALSE(Shown(daily + "/New"));
    Wait(20);
    EXPECT_TRUE(Shown(daily + "/New"));
    Tap(daily + "/Take");
    EXPECT_EQ(Money(), 2 * gift);
}

TEST_F(Offers, AnExchangeNeedsItsWholePrice) {
    const std::string exchange = "PopUps/Tickets/Card/Body/List/Exchanges/Exchange";
    Boot("[]");
    Profile().AddResource(ResourceType::RewardTicket, 2);
    Tap("Gameplay/Tickets");
    EXPECT_EQ(TextOf(exchange + "/Take"), R"(<sprite="LevelResources/RewardTicket" index=0>3)");
    Tap(exchange + "/Take");
    EXPECT_EQ(Tickets(), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_GT(Part(exchange + "/Note").LocalScale().x, 0.9f);

    Tap("PopUps/Tickets#Close");
    Profile().AddResource(ResourceType::RewardTicket, 1);
    Tap("Gameplay/Tickets");
    const int gain = std::stoi(TextOf(exchange + "#Amount"));
    Tap(exchange + "/Take");
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(Money(), gain);
}

}  // namespace
