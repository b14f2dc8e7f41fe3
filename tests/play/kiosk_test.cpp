/*
 * Builds small zones with a food kiosk and up to three repair bays, then follows food from the
 * grill or cook through the stock to clients and on to money. Open() boots the scene, WaitFor()
 * lets game time run until something holds, and the short readers below it look at the stock, the
 * takings and what a bay's client is doing. Clients belong to the cars in the bays, so a test that
 * needs buyers has to open bays and give cars time to arrive. Other tests boot scenes of their own
 * for seating and passers-by.
 */
#include <set>

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "pawns/clients/client.h"
#include "pawns/clients/client_behaviours.h"
#include "pawns/cooks/cook.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "support/world_test.h"
#include "ui/indicators/off_screen_target.h"
#include "world/kiosk/cook_station.h"
#include "world/kiosk/craft_points.h"
#include "world/kiosk/kiosk_eat_zone.h"
#include "world/kiosk/kiosk_queue.h"
#include "world/kiosk/kiosk_ui.h"
#include "world/props/opacity.h"

namespace {

using engine::Ref;
using testing::HasSubstr;

class Kiosks : public WorldTest {
protected:
    static constexpr int hotdogPrice = 4;
    static constexpr int chocolatePrice = 3;

    /// A zone that ends at x = -30, with `objects` and that many bays, whose cars wait for a repair.
    void Open(int bays, std::string objects) {
        // Each bay adds its own leading comma, so the objects passed in should begin and end
        // without one. Bays stand 24 apart, at x = -10, 14 and 38, with stack indexes 10, 11 and
        // 12, clear of the hotdog kiosk's 1.
        for (int bay = 0; bay < bays; ++bay) {
            objects += fmt::format(R"(, {{ "name": "Bay{0}", "use": "bays/lift", "position": [{1}, 0, 45],
                "with": {{ "index": {0}, "stackIndex": 1{0}, "cars": ["@cars/repair"] }} }})",
                                   bay, bay * 24 - 10);
        }
        // The zone is 90 wide around x = 15, so it spans -30 to 60, and Outside lies 15 beyond its
        // edge.
        Boot(R"([{ "name": "Zone", "use": "levels/zone", "with": { "size": [90, 10, 120], "center": [15, 5, 0] } },
                 { "name": "Outside", "position": [-45, 0, 0] }, )" +
             objects + "]");
    }
    static std::string Hotdogs(int capacity = 8, bool active = true) {
        return fmt::format(R"({{ "name": "Kiosk", "use": "kiosks/hotdog", "position": [10, 0, 22], "active": {},
            "with": {{ "index": 0, "stackIndex": 1, "capacity": {} }} }})",
                           active, capacity);
    }

    // Looks every tenth of a second of game time, 300 times for the default 30 seconds, and once
    // more at the end, so a condition met during the last wait still counts. It is called
    // repeatedly and should change nothing.
    bool WaitFor(const std::function<bool()>& condition, int seconds = 30) {
        for (int tenth = 0; tenth < seconds * 10 && !condition(); ++tenth) Wait(0.1);
        return condition();
    }
    void Walk(std::string_view path) { Do("walk " + PathOf(path)); }

    // Null while the bay has no car, so callers that cannot be sure of one must check.
    Ref<Client> ClientOf(int bay) {
        const auto car = Get<Pitstop>(fmt::format("Bay{}", bay)).PitStopCar();
        return car ? car->ClientInstance() : nullptr;
    }
    // False when there is no client, which lets it serve as a condition before the car has come.
    template <class Behaviour>
    bool Does(int bay) {
        return ClientOf(bay) && ClientOf(bay)->CurrentBehaviour().template As<Behaviour>();
    }
    int Stock() { return Get<ResourceHolder>("Kiosk/Stock").Count(); }
    // The grill's own tally, as against the items that lie in the stock. Tests read both, since
    // the two must agree after sales and restarts.
    int Counted() { return Get<KioskResourceCraftInteractable>("Kiosk/PlayerSpot").Stock().CurrentAmount(); }
    // Money still lying at the kiosk, not yet in the player's wallet.
    int Takings() { return WorthOf(Get<ResourceHolder>("Kiosk/Cash")); }
    bool CallsForStock() { return Get<OffScreenTargets::OffScreenTarget>("Kiosk").IsEnabled(); }
    static bool CookIsThere() { return static_cast<bool>(engine::FindFirst<Cook>()); }
};

TEST_F(Kiosks, AStandFadesWhileThePlayerIsBehindIt) {
    Open(0, Hotdogs());
    Wait(3);  // For it to rise.
    const auto look = Object("Kiosk").GetComponent<Opacity>();
    ASSERT_TRUE(look) << "the stand cannot fade";
    // Its back board, awning and sign stand higher than the player; the camera looks over its counter from the front.
    // The sign hides a player as far back as across a low wall behind the stand.
    for (const float behind : {4.f, 9.f}) {
        // The stand is at z = 22, so these places are z = 26 and 31, and the one in front is z =
        // 12.
        PutPlayer({10, 0, 22 + behind});
        Wait(1);
        EXPECT_LT(look->Target(), 1) << "the player is lost " << behind << " behind it";
    }
    PutPlayer({10, 0, 12});
    Wait(1);
    EXPECT_EQ(look->Target(), 1) << "it fades with the player in front of it";
}

TEST_F(Kiosks, ClientsQueueUntilThePlayerGrillsThenPayEatAndComeBack) {
    Open(3, Hotdogs());
    Wait(25);
    const KioskQueue& queue = Get<KioskQueue>("Kiosk");
    // A set drops duplicates, so two clients given the same place would leave fewer than three
    // entries below.
    std::set<int> places;
    for (int bay = 0; bay < 3; ++bay) {
        ASSERT_TRUE(Does<ClientWaitForResource>(bay));
        const int place = ClientOf(bay)->CurrentIndexInQueue();
        places.insert(place);
        EXPECT_LE(engine::Distance(ClientOf(bay)->Object().Position(), queue.GetSpotPosition(place)), 3);
    }
    EXPECT_THAT(places, testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(CallsForStock());

    // Counting starts before the player reaches the grill, so every hotdog is included.
    const auto made = CountRaises(Get<ResourceHolder>("Kiosk/Stock").onAddResource);
    Walk("Kiosk/PlayerSpot");
    EXPECT_TRUE(WaitFor([&] { return Get<KioskEatZone>("Kiosk").NumberOfStandingClients() >= 2; }));
    ASSERT_TRUE(WaitFor([&] { return *made >= 7; }));
    EXPECT_FALSE(CallsForStock());
    // Leaving the zone stops the grilling and keeps the player off the cash while the clients
    // finish the stock.
    Walk("Outside");
    Wait(60);
    EXPECT_EQ(Stock(), 0);
    EXPECT_EQ(Counted(), 0);
    // All three have eaten and queued again, with nothing left to buy.
    EXPECT_EQ(queue.NumberOfClientsInKioskQueue(), 3);
    EXPECT_EQ(Get<KioskEatZone>("Kiosk").NumberOfStandingClients(), 0);

    Walk("Kiosk/Cash");
    Wait(3);
    // The count is read again here because one more may have been finished after the seventh: 7
    // bring in 28, 8 bring in 32.
    EXPECT_EQ(Money(), *made * hotdogPrice);
}

TEST_F(Kiosks, TheNearestClientGoesFirst) {
    Open(3, Hotdogs());
    Wait(25);
    // Clients by their place in the queue. A place outside 0 to 2 makes at() throw rather than
    // write past the end.
    std::vector<Ref<Client>> line(3);
    for (int bay = 0; bay < 3; ++bay)
        line.at(static_cast<std::size_t>(ClientOf(bay)->CurrentIndexInQueue())) = ClientOf(bay);

    const engine::Vec3 front = Get<KioskQueue>("Kiosk").GetSpotPosition(0);
    // The first client now stands 3 units off the front and the last right on it. The middle one
    // is not moved, so the order should turn round.
    line[0]->Object().SetPosition(front + engine::Right * 3.0f);
    line[2]->Object().SetPosition(front);
    Wait(0.1);
    EXPECT_EQ(line[2]->CurrentIndexInQueue(), 0);
    EXPECT_EQ(line[1]->CurrentIndexInQueue(), 1);
    EXPECT_EQ(line[0]->CurrentIndexInQueue(), 2);
}

TEST_F(Kiosks, AWaitingClientComesToANewKioskAndLeavesItsMealForItsCar) {
    // The kiosk starts switched off, so the client has only the wait point to go to.
    Open(1, Hotdogs(8, false) + R"(, { "name": "Waiting", "use": "kiosks/wait_point", "position": [-22, 0, 20] })");
    Wait(20);
    const Ref<Client> client = ClientOf(0);
    EXPECT_LT(engine::Distance(client->Object().Position(), Object("Waiting").Position()), 5.5);

    Object("Kiosk").SetActive(true);
    Walk("Kiosk/PlayerSpot");
    ASSERT_TRUE(WaitFor([&] { return Does<ClientEat>(0); }));
    // Taken while the client still holds it: the handle tests false once the meal is gone, which
    // is checked after the car is finished.
    const Item meal = client->Inventory()->Items().at(0);
    Get<Pitstop>("Bay0").PitStopCar()->CompleteCurrentStage();
    Wait(1.6);
    EXPECT_FALSE(meal);
    // A client called away must free both its eating spot and its place in the queue.
    EXPECT_EQ(Get<KioskEatZone>("Kiosk").NumberOfStandingClients(), 0);
    EXPECT_EQ(Get<KioskQueue>("Kiosk").NumberOfClientsInKioskQueue(), 0);
    EXPECT_TRUE(WaitFor([&] { return !client; }));
}

TEST_F(Kiosks, TheGrillLosesAnUnfinishedItemStopsWhenFullAndKeepsItsStock) {
    // Set before the boot, so that the grill starts with 3 seconds an item.
    SetRemoteConfig(R"({ "game_config": { "hotdogCraftDuration": 3 } })");
    Open(0, Hotdogs(2) + R"(, { "name": "Aside", "position": [-8, 0, 12] })");
    // Two visits of 2 seconds each fall short of 3, yet add up to 4, so progress carried over
    // between them would show up as a hotdog.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Walk("Kiosk/PlayerSpot");
        Wait(2);
        Walk("Aside");
    }
    EXPECT_EQ(Stock(), 0);

    Walk("Kiosk/PlayerSpot");
    // Long enough for more than the two that fit, so a grill that ignored its capacity would be
    // caught.
    Wait(12);
    EXPECT_EQ(Stock(), 2);
    EXPECT_FALSE(Get<KioskUI>("Kiosk").Visible());

    QuitAndBoot();
    EXPECT_EQ(Stock(), 2);
    EXPECT_EQ(Counted(), 2);
}

TEST_F(Kiosks, ACooksShiftSurvivesARestartAndEndsWithTheTenthItem) {
    // Room for 16 keeps a full counter from ending the shift: carried on after the restart it
    // gives 4 + 6 = 10, while one begun anew would head for 14.
    Open(0, Hotdogs(16));
    // Sending off a cook when none has come must do no harm to the next one.
    Get<CookStation>("Kiosk").DespawnCook();
    Get<CookStation>("Kiosk").SpawnCook();
    ASSERT_TRUE(WaitFor([&] { return Stock() == 4; }));
    EXPECT_FALSE(Object("Kiosk/PlayerSpot").IsActive());

    // No orderly quit here, so the shift's progress must already be on disk.
    Kill();
    Boot();
    Get<CookStation>("Kiosk").SpawnCook();
    Wait(25);
    EXPECT_EQ(Stock(), 10);
    EXPECT_FALSE(CookIsThere());
    EXPECT_TRUE(Object("Kiosk/PlayerSpot").IsActive());
    EXPECT_THAT(Get<engine::Text>("Kiosk/Count").Content(), HasSubstr("10<size=50%>/16"));
    EXPECT_EQ(Object("Kiosk/Count/Panel").LocalScale(), engine::One);
    EXPECT_THAT(ReadFile("Levels/Level_0.json"), HasSubstr(R"("ck":[])"));
}

TEST_F(Kiosks, ACookWaitsAtAFullCounterAndItsFoodIsPaidFor) {
    Open(1, Hotdogs(2));
    Get<CookStation>("Kiosk").SpawnCook();
    ASSERT_TRUE(WaitFor([&] { return Stock() == 2; }));
    // A shift of ten items at 4 each is 40, through a counter that holds two, so the cook must
    // wait for sales and then go on.
    EXPECT_TRUE(WaitFor([&] { return Takings() == 10 * hotdogPrice; }, 150));
    EXPECT_FALSE(CookIsThere());
    EXPECT_EQ(Counted(), 0);
}

TEST_F(Kiosks, ACookWithoutAKioskIsReportedAndLeavesOtherZonesAlone) {
    // The station serves Zone2, while the kiosk stands in another zone, so its cook finds nothing
    // to work at.
    Open(0, Hotdogs() + R"(, { "name": "Station", "components": {
        "ParticleSystem": { "playOnEnable": false },
        "CookStation": { "zoneType": "Zone2", "cookTemplate": "@pawns/cook", "cookSpawnEffect": ".", "cookDespawnEffect": "." } } })");
    Get<CookStation>("Station").SpawnCook();
    Wait(3);
    EXPECT_EQ(log.Take("no kiosk"), 1);
    // A cook at work would have switched this spot off.
    EXPECT_TRUE(Object("Kiosk/PlayerSpot").IsActive());
}

TEST_F(Kiosks, SnacksPayOnlyWhileThePlayerIsInTheZoneEvenIfBuiltUnderTheirNose) {
    Open(
        1,
        R"({ "name": "Kiosk", "use": "kiosks/snacks", "position": [10, 0, 22], "active": false, "with": { "index": 0 } })");
    Wait(2);
    // The player is already in the zone when the kiosk appears, so it cannot rely on seeing them
    // enter.
    Object("Kiosk").SetActive(true);
    const auto sold = CountRaises(Get<ResourceHolder>("Kiosk/Stock").onTakeResource);
    ASSERT_TRUE(WaitFor([&] { return *sold == 2; }, 60));
    // The pay, 2 bars at 3 each, arrives without a walk to any cash stack.
    EXPECT_EQ(Money(), 2 * chocolatePrice);

    Walk("Outside");
    ASSERT_TRUE(WaitFor([&] { return *sold == 4; }, 60));
    // Two more bars are sold while the player is away, and the wallet stays at 6.
    EXPECT_EQ(Money(), 2 * chocolatePrice);
}

TEST_F(Kiosks, TheRemoteBalanceSetsThePriceOfFood) {
    SetRemoteConfig(R"({ "game_config": { "levelResourceBalance": { "levelResourceBalance": [
        { "k": "Garage1", "d": [{ "r": "ChocolateBar", "m": 11 }] }] } } })");
    Open(1, R"({ "name": "Kiosk", "use": "kiosks/snacks", "position": [10, 0, 22], "with": { "index": 0 } })");
    ASSERT_TRUE(WaitFor([] { return Money() > 0; }, 60));
    // One bar at the remote price of 11 instead of the usual 3.
    EXPECT_EQ(Money(), 11);
}

TEST_F(Kiosks, EatingSpotsAreSharedOnlyWhenAllAreHeld) {
    Boot(R"([{ "name": "Tables", "components": { "KioskEatZone": { "numberOfEatZoneSpots": 2 } } },
             { "name": "A", "use": "pawns/client" }, { "name": "B", "use": "pawns/client" }, { "name": "C", "use": "pawns/client" }])");
    KioskEatZone& tables = Get<KioskEatZone>("Tables");
    const auto seat = [&](const char* name) {
        // Also called for a client who already has a spot, and that must not move them.
        tables.AddClientToKioskEatZone(Get<Client>(name));
        return engine::RoundToInt(tables.GetClientPosition(Get<Client>(name)).z);
    };
    // The two spots lie at z = 10 and z = -10, and the first may be either. B must get the other,
    // A keeps its own, and C shares one as both are then held.
    const int first = seat("A");
    EXPECT_EQ(std::abs(first), 10);
    EXPECT_EQ(seat("B"), -first);
    EXPECT_EQ(seat("A"), first);
    EXPECT_EQ(std::abs(seat("C")), 10);
}

TEST_F(Kiosks, AFewPassersByKeepWalkingThePavement) {
    Boot(
        R"([{ "name": "Pavement", "use": "street/pavement", "position": [100, 0, 30], "with": { "length": 40, "slabs": 10 } },
             { "name": "People", "use": "street/pedestrians", "with": { "count": 3 } }])");
    // Nobody is there at the start; they turn up during the minute that follows.
    EXPECT_THAT(engine::FindAll<Bot>(), testing::IsEmpty());
    Wait(60);
    const auto people = engine::FindAll<Bot>();
    ASSERT_EQ(people.size(), 3);
    for (const Ref<Bot>& person : people) {
        const engine::Vec3 before = person->Object().Position();
        // The pavement runs from x = 100 to 140, so 21 either side of its middle leaves 1 unit to
        // spare at each end.
        EXPECT_NEAR(before.x, 120, 21);
        EXPECT_NEAR(before.z, 30, 4);
        Wait(1);
        EXPECT_GT(engine::Distance(before, person->Object().Position()), 1);
    }
}

TEST_F(Kiosks, AutoplayServesCarsWhoseClientsEatWithoutAStall) {
    Open(
        3,
        R"({ "name": "Kiosk", "use": "kiosks/snacks", "position": [10, 0, 15], "with": { "index": 0, "interval": 1 } })");
    const auto sold = CountRaises(Get<ResourceHolder>("Kiosk/Stock").onTakeResource);
    Do("autoplay 600 on");
    EXPECT_GT(*sold, 3);
    // More than 15 cars in 600 seconds is one about every 37 seconds. Each bay is checked by
    // itself, so a single one blocked by its client cannot hide behind the others.
    for (const char* bay : {"Bay0", "Bay1", "Bay2"}) EXPECT_GT(Get<Pitstop>(bay).CompletedCars(), 15) << bay;
}

}  // namespace
