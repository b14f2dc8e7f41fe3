/*
 * Drives money piles offered for an advert or a ticket, and a cook hired through an advert, in
 * small levels. ConfirmCreate() opens an offer and lays down its notes, Reward() or a tap on the
 * offer's panel pays it, and standing on a paid pile moves it into the wallet. Remote settings go
 * in before the boot. The restart tests use QuitAndBoot() for an orderly end and a plain Boot() or
 * Kill() for an abrupt one.
 */
#include "support/rewards_test.h"

#include "engine/scene/scenes.h"
#include "pawns/cooks/cook.h"
#include "ui/screens/game_ui.h"
#include "world/kiosk/cook_station.h"
#include "world/rewards/construction_for_rewarded_ad.h"
#include "world/rewards/resource_rewarded_pickup.h"

namespace {

class RewardedStacks : public RewardsTest {
protected:
    /// Offers the stacks of served cars, where the shipped game offers those priced from the constructions.
    static constexpr std::string_view ForService = R"("resourceRewardedPickupType": 0,)";

    ResourceRewardedPickup& Stack(const std::string& bay = "Bay") {
        return Get<ResourceRewardedPickup>(bay + "/Gift/ForService");
    }
    ResourceHolder& Pile() { return Get<ResourceHolder>("Bay/Gift/ForService"); }
};

// The number of notes is the amount capped at ten, and each note carries the amount divided by
// that number, rounded down. So 57 gives ten notes of 5, worth 50, and the 7 left over is dropped;
// 8 gives eight notes of 1, and 0 an empty pile.
TEST_F(RewardedStacks, ARewardIsSplitEvenlyOverAtMostTenNotes) {
    BootGarage(std::string(ForService));
    for (const auto& [amount, notes, worth] : {std::tuple{50, 10, 50}, {57, 10, 50}, {8, 8, 8}, {0, 0, 0}}) {
        Stack().SetBaseRewardAmount(amount);
        Stack().ConfirmCreate();
        EXPECT_EQ(Pile().Count(), notes);
        EXPECT_EQ(WorthOf(Pile()), worth);
        Stack().Reset();
    }
}

TEST_F(RewardedStacks, AnUnpaidPileGoesWithItsOfferAndAPaidOneStays) {
    BootGarage(std::string(ForService));
    Stack().ConfirmCreate();
    StandAt("Bay/Gift");
    Wait(45);
    EXPECT_FALSE(Stack().Active());
    EXPECT_TRUE(Pile().IsEmpty());
    EXPECT_EQ(Money(), 0);

    PutPlayer(Forecourt);
    Stack().ConfirmCreate();
    Stack().Reward();
    Wait(50);
    // A paid pile still on the floor keeps a new offer from opening on its spot. The player was
    // moved away before the payment, so the pile is still there to block it.
    Stack().ConfirmCreate();
    EXPECT_FALSE(Stack().Active());
    StandAt("Bay/Gift");
    EXPECT_EQ(Money(), 50);
}

TEST_F(RewardedStacks, APaidPileIsKeptWithTheLevelUntilItIsPickedUp) {
    BootGarage();
    const auto pile = [this](const char* offer) -> ResourceHolder& {
        return Get<ResourceHolder>(std::string("Bay/Gift/") + offer + "/Pile");
    };
    PutPlayer(Forecourt);
    Stack().ConfirmCreate();
    Stack().Reward();
    auto& building = Get<ResourceRewardedPickup>("Bay/Gift/ForBuilding");
    building.SetBaseRewardAmount(300);
    building.Reward();
    Wait(1);

    QuitAndBoot();
    EXPECT_EQ(WorthOf(pile("ForService")), 50);
    EXPECT_EQ(WorthOf(pile("ForBuilding")), 300);
    EXPECT_TRUE(Get<ResourceHolder>("Bay2/Gift/ForService/Pile").IsEmpty());

    // The two offers share the floor.
    StandAt("Bay/Gift");
    Wait(2);
    ASSERT_EQ(Money(), 350);
    // Started without a quit, so the collected money and the emptied piles must already be saved
    // together; otherwise the 350 would be lost or lie there a second time.
    Boot();
    EXPECT_EQ(Money(), 350);
    EXPECT_TRUE(pile("ForService").IsEmpty()) << "nothing is paid twice, even after a kill";
    EXPECT_TRUE(pile("ForBuilding").IsEmpty());
}

TEST_F(RewardedStacks, AnOfferWithdrawnDuringItsAdvertStillPays) {
    BootGarage(std::string(ForService));
    Stack().ConfirmCreate();
    StandAt("Bay/Gift");
    Tap("Bay/Gift/ForService/Offer/Panel/Watch");
    Stack().Reset();
    Wait(AdvertSeconds);
    EXPECT_EQ(Money(), 50);
}

// The same offer is opened four times, so a button handler left over from an earlier round would
// fire again. Two ticket rounds take 5 tickets down to 3, and four payments of 50 make 200.
TEST_F(RewardedStacks, HoweverOftenItHasBeenOfferedAPressCountsOnce) {
    BootGarage(std::string(ForService) + R"("rewardChestPopupType": 1,)");
    GiveTickets(5);
    for (const std::string button : {"Watch", "Ticket", "Watch", "Ticket"}) {
        Stack().ConfirmCreate();
        StandAt("Bay/Gift");
        Tap("Bay/Gift/ForService/OfferWithTicket/Panel/" + button);
        Wait(AdvertSeconds);
    }
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Money(), 200);
    EXPECT_EQ(AnalyticsEvents("resource_ad_pickup_ui_pressed").size(), 2);
    EXPECT_EQ(AnalyticsEvents("resource_ad_pickup_ui_shown").size(), 4);
}

TEST_F(RewardedStacks, WithoutATicketTheTicketButtonOffersSome) {
    BootGarage(std::string(ForService) + R"("rewardChestPopupType": 1,)");
    Stack().ConfirmCreate();
    StandAt("Bay/Gift");
    Tap("Bay/Gift/ForService/OfferWithTicket/Panel/Ticket");
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::PopUp));
    EXPECT_TRUE(Stack().Active());
}

TEST_F(RewardedStacks, TheOfferFollowsThePlayerFromBayToBay) {
    BootGarage(std::string(ForService));
    Stack().ConfirmCreate();
    PutPlayer({40, 0, -20});
    Wait(2.1);
    EXPECT_FALSE(Stack().Active());
    EXPECT_TRUE(Stack("Bay2").Active());
    EXPECT_EQ(Stack("Bay2").BaseRewardAmount(), 50);
}

TEST_F(RewardedStacks, NoneIsOfferedDuringTheTutorialOrWithoutAnAdvert) {
    SetRemoteConfig(R"({ "game_config": { "resourceRewardedPickupType": 0 } })");
    Boot(R"([{ "name": "Bay", "use": "levels/zone", "with": { "zone": "GasStation" },
               "children": [{ "name": "Gift", "use": "rewards/stack" }] }])");
    Wait(1);
    EXPECT_EQ(Stack().RewardAdId(), "ad_rewarded_resource_stack_lvl0_gasstation_amount50");
    // The conditions are checked when ConfirmCreate() runs, so it is called again after each
    // change. At first the tutorial is unfinished, then it is done but there is no advert, and
    // last both conditions are met.
    const auto offers = [this] {
        Stack().ConfirmCreate();
        return Stack().Active();
    };
    EXPECT_FALSE(offers());
    Profile().startTutorialDone = true;
    Do("adverts none");
    EXPECT_FALSE(offers());
    Do("adverts fill");
    EXPECT_TRUE(offers());
}

// A and B stand 10 from the gift, inside its radius of 25, and are unlocked, so they count.
// "Locked" is as near but not for sale, and "Far" is 40 away; if either counted, its 5000 or 7000
// would show in the amounts and in the saved maximum.
TEST_F(RewardedStacks, ConstructionStacksArePricedByTheRemoteRuleFromWhatIsForSaleNearby) {
    SetLevel(R"([{ "name": "Zone", "use": "levels/zone", "children": [
        { "name": "Gift", "use": "rewards/stack", "position": [0, 0, 20], "with": { "radius": 25 } },
        { "name": "A", "use": "stations/construction", "position": [-10, 0, 20], "with": { "index": 0, "price": 501, "unlocked": true } },
        { "name": "B", "use": "stations/construction", "position": [10, 0, 20], "with": { "index": 1, "price": 902, "unlocked": true } },
        { "name": "Locked", "use": "stations/construction", "position": [0, 0, 30], "with": { "index": 2, "price": 5000 } },
        { "name": "Far", "use": "stations/construction", "position": [40, 0, 20], "with": { "index": 3, "price": 7000, "unlocked": true } } ] }])");
    // Rule 1 fits half the average price: 501 and 902 average 701.5, half of which is 350.75,
    // expected as 351. With A alone the half is 250.5, expected as 250. Rule 2 takes the dearest
    // construction for sale now, rule 3 the dearest so far, which stays 902 once B is gone. Rule 9
    // gives 150 in both situations.
    struct Case {
        int rule, withBoth, withTheCheaper;
    };
    for (const Case& each : {Case{1, 351, 250}, Case{2, 902, 501}, Case{3, 902, 902}, Case{9, 150, 150}}) {
        SCOPED_TRACE(each.rule);
        SetRemoteConfig(fmt::format(
            R"({{ "game_config": {{ "resourceRewardedPickupType": {}, "startTutorialEndMilestoneId": "" }} }})",
            each.rule));
        Boot();
        auto& stack = Get<ResourceRewardedPickup>("Zone/Gift/ForBuilding");
        Await([&] { return stack.Active(); });
        EXPECT_EQ(stack.RewardAdId(), fmt::format("ad_rewarded_construction_stack_lvl0_zone1_amount{}", each.withBoth));
        Stack("Zone").ConfirmCreate();
        EXPECT_FALSE(Stack("Zone").Active());

        // A construction that is switched off no longer counts as for sale. The amount follows
        // with a delay, hence the wait before it is read.
        Object("Zone/B").SetActive(false);
        Wait(4.2);
        EXPECT_EQ(stack.BaseRewardAmount(), each.withTheCheaper);
        Object("Zone/A").SetActive(false);
        Wait(4.2);
        EXPECT_FALSE(stack.Active());
    }
    EXPECT_EQ(LevelRecord().highestConstructionRewardedAmount, 902);
}

using AdvertConstructions = RewardsTest;

TEST_F(AdvertConstructions, ACookHiredByAnAdvertComesBackAfterAKillAndCanBeHiredAgainAfterTheShift) {
    Boot(
        R"([{ "name": "Kiosk", "use": "kiosks/hotdog", "position": [18, 0, 20], "with": { "index": 0, "stackIndex": 1 } }])");
    const auto cooks = [] { return engine::FindAll<Cook>().size(); };
    const auto hire = [this] {
        Wait(6);
        StandAt("Kiosk/Hire");
        Tap("Kiosk/Hire/Offer/Panel/Watch");
        Wait(AdvertSeconds);
    };
    hire();
    EXPECT_EQ(cooks(), 1);

    Kill();
    Boot();
    // Asks for the offer again although the cook is already hired. After the same 6 seconds that
    // hire() allows, there must still be one cook and no marker.
    Get<ConstructionForRewardedAd>("Kiosk/Hire").UnlockAfterDelay();
    Wait(6);
    EXPECT_EQ(cooks(), 1);
    EXPECT_FALSE(Object("Kiosk/Hire/Marker").IsActive());

    Get<CookStation>("Kiosk/CookStation").ResetCookStation();
    Wait(2);
    EXPECT_EQ(cooks(), 0);
    hire();
    EXPECT_EQ(cooks(), 1);
}

}  // namespace
