/*
 * Plays through what lies between garages: money earned while away, the garage screen that
 * collects it, zone designs, and the gate to the next garage. Tests boot a garage, usually come
 * back after an hour, then tap through the screens and compare wallet, stack and saved profile. An
 * hour is worth 125 to an open garage, and two are open here, hence the recurring 125 and 250.
 * Collecting costs a watched advert or a reward ticket, so tests that want no advert add a ticket
 * before they tap. The last suite crosses three rewards with six outcomes of that payment.
 */
#include "support/travel_test.h"

#include <limits>

#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "state/boot/game_manager.h"
#include "state/config/environment_data.h"
#include "ui/garages/tiny_level.h"
#include "world/holders/saveable_holders.h"
#include "world/resources/idle_money_spawner.h"
#include "world/travel/next_level_interact.h"
#include "world/zones/zone_upgrade.h"

namespace {

// Ends in a slash so that the name of a part can be appended directly.
const std::string Carousel = "Gameplay/Garages/Carousel/";

using IdleMoney = TravelTest;

TEST_F(IdleMoney, GrowsToItsLimitWhateverTheRemoteListsSay) {
    struct Case {
        const char* rates;
        const char* limits;
        std::int64_t seconds;
        int money;
    };
    // The largest count of seconds there is, so a plain multiplication by the rate would overflow.
    // Its negative still fits the type.
    constexpr std::int64_t Ages = std::numeric_limits<std::int64_t>::max();
    // Level 3 lies beyond these lists, and the last entry serves it: [1, 50] gives the same 125 as
    // 50 would. Over a long time the limit of 250 holds, and an empty list on either side means no
    // money.
    for (const Case& row :
         {Case{"[1, 50]", "[250]", Hour, 125}, Case{"[50]", "[9, 250]", 100'000, 250}, Case{"[]", "[250]", Hour, 0},
          Case{"[50]", "[]", Hour, 0}, Case{"[2147483647]", "[250]", Ages, 250}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.rates, row.limits));
        // Doubled braces come out of the format as single ones; the two {} take the lists.
        SetRemoteConfig(fmt::format(R"({{ "game_config": {{ "idleOfflineEarningsPerHour": {}, "idleLimits": {} }} }})",
                                    row.rates, row.limits));
        Boot();
        EXPECT_EQ(IdleMoneySpawner::CalculateIdleMoneyForLevel(3, row.seconds), row.money);
        // Time that runs backwards, as after a clock is set back, must not earn anything.
        EXPECT_LE(IdleMoneySpawner::CalculateIdleMoneyForLevel(3, -Ages), 0);
    }
}

TEST_F(IdleMoney, AfterAnHourLiesOnTheStackAndShowsOnTheGarageScreen) {
    // A second stack, switched off, shares this garage's money with the first.
    BootGarage(R"(, { "name": "Later", "use": "stations/money_stack", "active": false, "with": { "index": 1 } })");
    EXPECT_FALSE(Shown("Gameplay/Travel"));
    ComeBackAfter(Hour);
    // Half of 125 in whole numbers is 62. In the tests with a single stack the full 125 lies
    // there.
    EXPECT_EQ(Lying(), 125 / 2);
    EXPECT_EQ(Lying("Later"), 0);
    EXPECT_TRUE(Shown("Gameplay/Travel/Idle"));

    OpenGarages();
    EXPECT_EQ(TextOf(Carousel + "Title"), "1. Tyre shop");
    EXPECT_EQ(TextOf(Carousel + "Scroll/Cards/TuningYard/Amount"), "125");
    EXPECT_EQ(Part(Carousel + "Scroll/Cards/TyreShop/Money").ChildCount(), 5);
    // 125 from each of the two open garages; the locked one between them adds nothing.
    EXPECT_THAT(TextOf(Carousel + "Actions/Collect/Amount"), testing::EndsWith(" 250"));
}

// Being offline must hold the money back without using up the hour: once online again, the next
// start still finds 125.
TEST_F(IdleMoney, OfflineThereIsNoneAndItIsStillThereLater) {
    BootGarage();
    settings.offline = true;
    ComeBackAfter(Hour);
    EXPECT_EQ(Lying(), 0);
    EXPECT_FALSE(Shown("Gameplay/Travel/Idle"));
    OpenGarages();
    EXPECT_FALSE(Shown(Carousel + "Actions/Collect"));
    EXPECT_TRUE(Shown(Carousel + "Actions/Go"));

    settings.offline = false;
    QuitAndBoot();
    EXPECT_EQ(IdleMoneySpawner::IdleMoney(2), 125);
}

using GarageScreen = TravelTest;

TEST_F(GarageScreen, ALockedGarageIsRoofedOverAndAnOpenOneCanBeVisited) {
    BootGarage();
    ComeBackAfter(Hour);
    OpenGarages();
    const auto pictureOf = [](const char* card) {
        return Part(Carousel + "Scroll/Cards/" + card).GetComponent<engine::Image>()->Texture();
    };
    // Kept to compare with later: the texture of the card in front, which must pass to another
    // card when the carousel moves.
    const auto live = pictureOf("TyreShop");
    EXPECT_FALSE(Shown(Carousel + "Previous") || Shown(Carousel + "Locked"));

    Tap(Carousel + "Next");
    EXPECT_TRUE(Shown(Carousel + "Scroll/Cards/PaintAndWash/Roof"));
    EXPECT_FALSE(Shown(Carousel + "Actions/Go") || Shown(Carousel + "Actions/Collect"));
    EXPECT_EQ(TextOf(Carousel + "Locked"), "Finish Tyre shop to open it");
    EXPECT_TRUE(Shown(Carousel + "Previous") && Shown(Carousel + "Next"));

    Tap(Carousel + "Next");
    EXPECT_TRUE(pictureOf("TuningYard") == live && pictureOf("TyreShop") != live);
    EXPECT_FALSE(Shown(Carousel + "Next") || Shown(Carousel + "Locked"));
    // However far the carousel has been scrolled, one small garage exists, not one for each card.
    EXPECT_EQ(engine::FindAll<UI::SelectGarage::TinyLevel>().size(), 1u);
    Tap(Carousel + "Actions/Go");
    Do("ready");
    EXPECT_EQ(Profile().currentLevelIndex, 2);
    EXPECT_EQ(IdleMoneySpawner::IdleMoney(0), 0);
}

TEST_F(GarageScreen, ACollectionIsPaidOnceHoweverItsFlightIsCutShort) {
    // A map runs in the order of its keys: closed, quit, scrolled. All three share one booted
    // garage, so the wallet is read afresh in each round.
    const std::map<std::string, std::function<void()>> interruptions{
        {"scrolled", [&] { Tap(Carousel + "Next"), Tap(Carousel + "Next"); }},
        {"closed", [&] { Tap("Gameplay/Garages/Close"); }},
        {"quit", [&] { QuitAndBoot(); }},
    };
    BootGarage();
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        ComeBackAfter(Hour);
        const int before = Money();
        Profile().AddResource(ResourceType::RewardTicket, 1);
        OpenGarages();
        Do("tap " + Part(Carousel + "Actions/Collect").Path());
        // Nothing is paid yet right after the tap, so the interruption falls while the money is
        // still under way.
        ASSERT_EQ(Money(), before);
        interrupt();
        Wait(3);
        // Exactly one payment: 0 would mean that it was lost with the flight, 500 that it was made
        // twice.
        EXPECT_EQ(Money(), before + 250);
        EXPECT_EQ(Lying(), 0);
        EXPECT_FALSE(Shown(Carousel + "Actions/Collect") || Shown("Gameplay/Travel/Idle"));
    }
}

TEST_F(GarageScreen, ACollectionLeavesEarnedPayOnTheStack) {
    BootGarage();
    ComeBackAfter(Hour);
    const auto stack = engine::FindFirst<SaveableResourceStacker>();
    // A note of 30 stands for pay from a car. It joins the 125 of idle money on the same stack,
    // and collecting may take only the latter.
    stack->Add(stack->AllowedResources().front()->CreateItem(stack->Object().Position(), 30));
    stack->OnRefresh(true);
    ASSERT_EQ(Lying(), 125 + 30);
    Profile().AddResource(ResourceType::RewardTicket, 1);
    OpenGarages();
    Tap(Carousel + "Actions/Collect");
    EXPECT_EQ(Lying(), 30);
}

TEST_F(GarageScreen, TheListDoesNotPayWhatAlsoLiesOnTheStack) {
    BootGarage();
    ComeBackAfter(Hour);
    Profile().AddResource(ResourceType::RewardTicket, 1);
    OpenGarages();
    Tap("Gameplay/Garages/ShowList");
    Tap("Gameplay/Garages/List/Rows/TyreShop/Idle/Collect");
    // The same 125 shows in the list and lies on the stack. Paying for the row has to clear the
    // stack, or the player could pick it up again.
    EXPECT_EQ(Money(), 125);
    EXPECT_EQ(Lying(), 0);
}

TEST_F(GarageScreen, ALaterOpeningOffersTheCollectionAgain) {
    BootGarage();
    ComeBackAfter(Hour);
    // No ticket is given here, so each collection waits for an advert. The hour skipped at the end
    // of a round earns the next 250 without a restart.
    for (const int total : {250, 500}) {
        OpenGarages();
        // Checked on both openings, so a label faded by the first collection would be caught on
        // the second.
        EXPECT_EQ(Part(Carousel + "Actions/Collect/Amount").GetComponent<engine::Text>()->Alpha(), 1);
        Tap(Carousel + "Actions/Collect");
        Wait(AdvertSeconds);
        EXPECT_EQ(Money(), total);
        Tap("Gameplay/Garages/Close");
        Do(fmt::format("skip {}", Hour));
    }
}

class Designs : public TravelTest {
protected:
    engine::Color FloorColor() { return Get<engine::MeshRenderer>("Zone/Floor").GetColor(); }
    static std::string LiveCamera() { return engine::FindFirst<engine::CameraRig>()->Live()->Object().Name(); }
    // The wait lets the tap take effect before colours, cameras or saves are read.
    void Press(int variant, std::string_view button) {
        Do("tap " + DesignPart(variant, button));
        Wait(1.5);
    }
};

TEST_F(Designs, OnlyTheChosenOneIsKept) {
    BootGarage();
    OpenDesigns();
    EXPECT_EQ(LiveCamera(), "ZoneUpgrade");
    Press(0, "Try");
    EXPECT_EQ(FloorColor(), ZoneUpgrade::UpgradeData(1, 0)->floorColor);
    // Trying a design paints the zone but must not write a save; that is left to Choose.
    EXPECT_FALSE(LevelRecord().ZoneUpgradeSaveExist(ZoneType::Zone1, 1));
    Press(1, "Choose");
    EXPECT_EQ(LiveCamera(), "OnFoot");

    // The first pass looks at the zone as it was just chosen, the second at what a fresh boot
    // restores from the save.
    for (int load = 0; load < 2; ++load) {
        const ZoneDesign chosen = ZoneUpgrade::UpgradeData(1, 1);
        EXPECT_EQ(FloorColor(), chosen->floorColor);
        EXPECT_EQ(Get<engine::MeshRenderer>("Zone/Wall").GetMaterial(2).color, chosen->bottomColorLeft);
        EXPECT_TRUE(Object("Zone/Style/First/Peach").IsActive());
        EXPECT_FALSE(Object("Zone/Style/First/Mint").IsActive() || Object("Zone/Design/First").IsActive());
        // IsActiveSelf asks for the pad's own switch, whatever the state of its parent. Tests that
        // need the second pad in the scene switch the parent on themselves.
        EXPECT_TRUE(Object("Zone/Design/Second/Pad").IsActiveSelf());
        Boot();
    }
}

TEST_F(Designs, AChoiceClosesThePopUpAndTheNextLevelWaitsForTheStepOffAndOn) {
    BootGarage();
    Object("Zone/Design/Second").SetActive(true);
    OpenDesigns();
    Press(0, "Choose");
    // The player is still standing there, with the second pad already active. These seconds give
    // the pop-up time to reopen, which it must not do before a step off and on.
    Wait(3);
    EXPECT_FALSE(Part("PopUps/Designs").IsActive());
    EXPECT_TRUE(Object("Zone/Design/Second/Pad").IsActive());

    Do("walk " + PathOf("PlayerSpawn"));
    OpenDesigns();
    EXPECT_TRUE(Part("PopUps/Designs").IsActive());
    Press(1, "Choose");
    EXPECT_TRUE(LevelRecord().ZoneUpgradeSaveExist(ZoneType::Zone1, 2));
}

TEST_F(Designs, APlainWallDoesNotKeepThePatternThatWasTriedBefore) {
    BootGarage();
    // Level 1 is written straight to the record and loaded by the restart, so the pop-up that
    // opens next is for level 2.
    LevelRecord().SaveZoneUpgrade(ZoneType::Zone1, 1, 0);
    QuitAndBoot();
    Object("Zone/Design/Second").SetActive(true);
    OpenDesigns();
    Press(1, "Try");
    EXPECT_TRUE(Get<engine::MeshRenderer>("Zone/Wall").GetMaterial().texture);
    // Variant 1 brings a wall pattern and variant 2 has none, so the texture has to be taken off,
    // not merely left unset.
    Press(2, "Try");
    EXPECT_FALSE(Get<engine::MeshRenderer>("Zone/Wall").GetMaterial().texture);
    EXPECT_TRUE(Object("Zone/Style/First/Mint").IsActive() && Object("Zone/Style/Second/Royal").IsActive());
}

TEST_F(Designs, ClosingWithoutAChoiceFreesTheCameraAndKeepsTheOffer) {
    BootGarage();
    for (int visit = 0; visit < 2; ++visit) {
        OpenDesigns();
        // Three on the second visit as well: the cards of the first must not pile up.
        EXPECT_EQ(Part("PopUps/Designs/Card/Designs").ChildCount(), 3);
        Tap("PopUps/Designs/Card/Close");
        EXPECT_EQ(LiveCamera(), "OnFoot");
        Do("walk " + PathOf("PlayerSpawn"));
    }
}

TEST_F(Designs, ASavedChoiceThatDoesNotExistShowsTheDefault) {
    BootGarage();
    const engine::Color plain = FloorColor();
    // The variants run from 0 to 2, so 3 is one past the end; -1, level 9 and level -4 miss as
    // well. The first pair is spelt out because it fixes the type of the rest.
    for (const auto& [level, variant] : {std::pair{1, 3}, {1, -1}, {9, 0}, {-4, 0}}) {
        // Without this the record of the previous row would still be there beside the new one.
        LevelRecord().zoneUpgrades.clear();
        LevelRecord().SaveZoneUpgrade(ZoneType::Zone1, level, variant);
        QuitAndBoot();
        EXPECT_EQ(FloorColor(), plain) << level << " " << variant;
        EXPECT_FALSE(Object("Zone/Style/First").IsActive());
    }
}

class Gate : public TravelTest {
protected:
    void BootWithGate() {
        BootGarage(R"(, { "name": "Gate", "use": "travel/gate", "active": true, "position": [-20, 0, 0] })");
    }
    static NextLevelInteract& TheGate() { return *engine::FindFirst<NextLevelInteract>(); }
    // The gate has to start closed and open through play alone. On return Go has been tapped, but
    // the drive and the change of garage are still to come; callers wait for those with "ready".
    void PressGo() {
        EXPECT_FALSE(TheGate().Active());
        Do("autoplay 20");
        ASSERT_TRUE(TheGate().Active());
        Wait(2);
        Do("walk " + TheGate().Object().Parent()->Find("DoorPoint")->Path());
        Wait(0.5);
        Do("tap " + TheGate().Object().FindDescendant("Go")->Path());
    }
};

TEST_F(Gate, DrivesThePlayerToTheNextGarageAndIsGoneOnTheWayBack) {
    BootWithGate();
    PressGo();
    EXPECT_TRUE(Profile().IsLevelUnlocked(1));
    Wait(2);
    // It was placed at z = 0, so this shows it driving away before the garage changes.
    EXPECT_GT(TheGate().Object().Position().z, 15);
    Do("ready");
    EXPECT_EQ(Profile().currentLevelIndex, 1);
    EXPECT_TRUE(Shown("Gameplay/Travel"));

    GameManager::I()->SwitchLevel(0);
    Do("ready");
    // Back in the first garage, the way on has been used: neither the gate's component nor its bay
    // may return.
    EXPECT_FALSE(engine::FindFirst<NextLevelInteract>() || Object("Gate/Bay").IsActive());
}

TEST_F(Gate, ACarWithoutItsBayStillLeaves) {
    BootWithGate();
    PressGo();
    // Taken away after the tap, in the middle of the departure, which must still end in the next
    // garage.
    engine::Destroy(Object("Gate/Bay"));
    Do("ready");
    EXPECT_EQ(Profile().currentLevelIndex, 1);
}

enum class Reward { AllIdleMoney, OneGaragesIdleMoney, Design };
// Watched and Ticket earn the reward. The rest must pay nothing, and LevelSwitched leaves the
// garage while the advert is running.
enum class Outcome { Watched, ClosedEarly, Failed, NoneLoaded, Ticket, LevelSwitched };

class TravelPlacements : public TravelTest, public testing::WithParamInterface<std::tuple<Reward, Outcome>> {
protected:
    struct Offer {
        std::string button;
        int pays;
    };

    // Opens the screen that holds the reward's button and returns it with the money due. Idle
    // money must already have been earned by then.
    Offer Reach(Reward reward) {
        if (reward == Reward::Design) {
            OpenDesigns();
            // Here the advert brings 250 in money on top of the design itself.
            return {DesignPart(2, "Advert"), 250};
        }
        OpenGarages();
        if (reward == Reward::AllIdleMoney) return {Part(Carousel + "Actions/Collect").Path(), 250};
        Tap("Gameplay/Garages/ShowList");
        return {Part("Gameplay/Garages/List/Rows/TuningYard/Idle/Collect").Path(), 125};
    }
};

TEST_P(TravelPlacements, PayOnceForAWatchedAdvertOrATicketAndNeverOtherwise) {
    const auto [reward, outcome] = GetParam();
    BootGarage();
    ComeBackAfter(Hour);
    if (outcome == Outcome::ClosedEarly) Do("adverts skip");
    if (outcome == Outcome::Failed) Do("adverts fail");
    if (outcome == Outcome::NoneLoaded) Do("adverts none");
    if (outcome == Outcome::Ticket) Profile().AddResource(ResourceType::RewardTicket, 3);

    const Offer offer = Reach(reward);
    Do("tap " + offer.button);
    // An impatient second tap, which may or may not still find the button.
    if (outcome == Outcome::Ticket) Game().Execute("tap " + offer.button);
    if (outcome == Outcome::LevelSwitched) GameManager::I()->SwitchLevel(2);
    Wait(AdvertSeconds);
    Do("ready");

    const bool earned = outcome == Outcome::Watched || outcome == Outcome::Ticket;
    EXPECT_EQ(Money(), earned ? offer.pays : 0);
    // Three tickets less one: the second tap must not spend another.
    EXPECT_EQ(Wallet(ResourceType::RewardTicket), outcome == Outcome::Ticket ? 2 : 0);
    EXPECT_EQ(LevelRecord().ZoneUpgradeSaveExist(ZoneType::Zone1, 1), earned && reward == Reward::Design);
    // A mishap leaves the offer standing, so it is tried again below. After a switch of garage the
    // screen that held the button is gone.
    if (earned || outcome == Outcome::LevelSwitched) return;

    Do("adverts fill");
    Wait(15);
    Do("tap " + offer.button);
    Wait(AdvertSeconds);
    // Idle money may grow while the test waits: at 250 an hour, one more comes about every 14
    // seconds.
    EXPECT_NEAR(Money(), offer.pays, 2) << "the offer should have outlasted the mishap";
}

// Three rewards by six outcomes make 18 runs.
INSTANTIATE_TEST_SUITE_P(
    Every, TravelPlacements,
    testing::Combine(testing::Values(Reward::AllIdleMoney, Reward::OneGaragesIdleMoney, Reward::Design),
                     testing::Values(Outcome::Watched, Outcome::ClosedEarly, Outcome::Failed, Outcome::NoneLoaded,
                                     Outcome::Ticket, Outcome::LevelSwitched)));

}  // namespace
