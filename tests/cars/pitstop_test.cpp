
/*
 * Runs a garage bay through whole car visits and checks which car comes next, what it pays and
 * what is saved. A test boots a scene from JSON, waits for an order, waves it through, then reads
 * the bay, the cash pile and the level record. Progress lives in that record, so it outlasts a
 * restart, while the notes in the cash pile show what was paid.
 */
#include "cars/driving/car_physics.h"
#include "engine/scene/scenes.h"
#include "pawns/clients/client.h"
#include "pawns/player/player.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "support/bay_test.h"
#include "world/construction/compass.h"
#include "world/items/resource_pickup.h"

using engine::Ref;
using testing::ElementsAre;

namespace {

class Bays : public BayTest {
protected:
    // Waits for an order before it reads the car, so that after WaveOrderThrough() the name
    // belongs to the next visitor.
    std::string NextCar() {
        AwaitOrder();
        return TheCar().Object().Name();
    }
    std::vector<int> Notes() {
        std::vector<int> notes;
        for (const Item& note : Cash().GetStoredItems()) notes.push_back(note->ResourceValue());
        return notes;
    }
    // Reads slot 3, the same one that the saved index test writes with SetPitStopSaveData().
    int SavedProgress() { return LevelRecord().GetPitStopSaveData(3).currentProgressionCarIndex; }
};

TEST_F(Bays, TheFirstClientsComeInOrderAcrossRestartsAndThenOnlyThoseWhoCanBeServed) {
    BootBay("lift",
            R"("first": ["@cars/oil_1", "@cars/oil_2"], "cars": ["@cars/oil_3", "@cars/repair", "@cars/paint_blue"])");
    EXPECT_EQ(NextCar(), "oil_1");
    WaveOrderThrough();
    // The index is awaited before Kill(), since a restart that came before it had moved would
    // bring oil_1 again.
    Await([this] { return SavedProgress() == 1; });

    Kill();
    Boot();
    EXPECT_EQ(NextCar(), "oil_2");
    // Five rounds serve oil_2 and then four repairs. The repeats show that oil_3 and paint_blue
    // are passed over each time, not just missed by one lucky pick.
    for (int car = 0; car < 5; ++car) {
        WaveOrderThrough();
        EXPECT_EQ(NextCar(), "repair");
    }
    // Two is the length of the first list, and the index stays there while later cars are served.
    EXPECT_EQ(SavedProgress(), 2);
}

TEST_F(Bays, ASavedIndexOutsideTheListIsBroughtBackIntoIt) {
    BootBay("lift", R"("first": ["@cars/oil_1", "@cars/oil_2"], "cars": ["@cars/oil_3"])");
    // With two first cars, -5 is pulled up to 0, which brings oil_1 and leaves 1 after the visit.
    // INT32_MAX is pulled down to 2, just past the list, so the car comes from "cars" and the
    // index stays at 2.
    for (const auto& [saved, car, after] : {std::tuple{-5, "oil_1", 1}, std::tuple{INT32_MAX, "oil_3", 2}}) {
        LevelRecord().SetPitStopSaveData(3, saved, true);
        QuitAndBoot();
        EXPECT_EQ(NextCar(), car);
        WaveOrderThrough();
        AwaitOrder();
        EXPECT_EQ(SavedProgress(), after);
    }
}

TEST_F(Bays, PayIsCutIntoNotes) {
    struct Case {
        int amount;
        bool vip;
        int notes, first, last;
    };
    // 25 becomes twelve notes of 2 and one of 1, 7 becomes seven notes of 1, and the 300 of a VIP
    // becomes thirty notes of 10.
    for (const Case& c : {Case{25, false, 13, 2, 1}, Case{7, false, 7, 1, 1}, Case{300, true, 30, 10, 10}}) {
        SCOPED_TRACE(c.amount);
        BootBay("lift", R"("cars": [])");
        const auto before = std::ssize(Notes());
        // The count in before is taken ahead of this call, so the check below also shows that an
        // amount of zero adds no note.
        Bay().SpawnMoney(0, c.vip);
        Bay().SpawnMoney(c.amount, c.vip);
        const std::vector<int> notes = Notes();
        ASSERT_EQ(std::ssize(notes) - before, c.notes);
        EXPECT_EQ(notes[static_cast<std::size_t>(before)], c.first);
        EXPECT_EQ(notes.back(), c.last);
    }
}

TEST_F(Bays, APlayerAnywhereOnTheMoneyMarkGathersAllOfThePay) {
    BootBay("lift", R"("cars": [])");
    const engine::Vec3 cash = Object("Bay/Cash").Position();
    // The mark is 8.2 by 5.2, and wider than the player reaches across the pile.
    for (const engine::Vec3& offset :
         {engine::Vec3{4, 0, 0}, engine::Vec3{-4, 0, -2.5f}, engine::Vec3{3.9f, 0, 2.5f}}) {
        SCOPED_TRACE(offset.x * 100 + offset.z);
        // Each offset lies just inside half the mark, 4.1 by 2.6, so the player stands at an edge
        // or near a corner.
        PutPlayer(cash + offset);
        Bay().SpawnMoney(300, true);
        Wait(6);
        EXPECT_TRUE(Cash().IsEmpty());
    }
}

TEST_F(Bays, TheLatePayoutSparesTheNextCarAndDoesNotNeedTheLastOne) {
    // Without splines or a client, a car is gone and the next one's order has started long before the payout.
    Provide("cars/empty", R"({ "use": "cars/oil_2", "components": { "CarInterior": { "seats": [] } } })");
    Boot(R"([{ "name": "Bay", "use": "bays/bay", "position": [30, 0, 30],
               "with": { "index": 0, "stackIndex": 0, "from": [0, 0, 0], "cars": ["@cars/empty"] },
               "components": { "Pitstop": { "carDelaySpawn": { "enabled": false } } },
               "children": [{ "name": "WayIn", "components": { "Spline": { "triggers": [] } } },
                            { "name": "WayOut", "components": { "Spline": { "triggers": [] } } }] }])");
    Bay().onCarSpawned.Add(engine::Owner::Run(),
                           [](CarPitStop& car) { car.GetCar()->Physics()->OverrideKinematicSpeed(50, 0); });
    WaveOrderThrough();
    Await([this] { return !Notes().empty(); });
    // Switched on after the first pay has come in, so the next payout shows whether the
    // coefficient is applied.
    dynamic_cast<Player&>(ThePlayer()).SetIncreasedIncome(true);
    const int paidSoFar = WorthOf(Cash());

    WaveOrderThrough();
    // Taken while the served car still exists. The Ref turns false once the car is destroyed, and
    // that has to happen before the payout, or the checks after the wait would prove nothing.
    const Ref<CarPitStop> served = TheCar();
    AwaitOrder();
    const Ref<PitStopOrder> next = Bay().Order();
    ASSERT_FALSE(served);
    ASSERT_EQ(WorthOf(Cash()), paidSoFar);

    Wait(2);
    EXPECT_EQ(WorthOf(Cash()) - paidSoFar, static_cast<int>(16 * Quorlent::RemoteConfig().playerIncomeCoefficient));
    EXPECT_TRUE(next);
    EXPECT_TRUE(Bay().PitStopCar());
}

TEST_F(Bays, WhatComesInAfterTheLastStageIsIgnored) {
    BootWithOrder("oil_1");
    const auto departures = CountRaises(Bay().onOrderCompleted);
    WaveOrderThrough();
    // These three calls push a finished order further. Stage() has to stay at 1, with one
    // departure and a single pay of 8, or a late delivery would count twice.
    TheCar().AddResource(ResourceType::Oil, 1);
    TheCar().ConfirmResource(ResourceType::Oil, 1);
    Bay().Order()->CompleteCurrentStage();
    Wait(0.5);
    EXPECT_EQ(Bay().Order()->Stage(), 1);
    AwaitOrder();
    EXPECT_EQ(*departures, 1);
    EXPECT_EQ(WorthOf(Cash()), 8);
}

TEST_F(Bays, OnlyAFirstStageThatAsksForNothingEndsByItself) {
    Provide("cars/idle", R"({ "use": "cars/parts/car", "with": { "stages": [{}, {}] } })");
    BootWithOrder("idle");
    // Both stages are empty, yet Stage() stops at 1 however long the wait: the second one has to
    // be completed by a call.
    Wait(5);
    EXPECT_EQ(Bay().Order()->Stage(), 1);
    TheCar().CompleteCurrentStage();
    Wait(0.3);
    EXPECT_TRUE(Bay().Order()->Completed());
}

TEST_F(Bays, ACancelledCarLeavesWithItsClientWhereverThatWas) {
    BootBay("lift", R"("first": ["@cars/oil_1"])");
    // Still seated, climbing out, and outside.
    for (const double secondsAfterArrival : {0.0, 0.6, 4.0}) {
        SCOPED_TRACE(secondsAfterArrival);
        Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
        const Ref<CarPitStop> car = TheCar();
        const Ref<Client> client = car->ClientInstance();
        Wait(secondsAfterArrival);
        Bay().OnOrderCancelled();
        // The repeated call must change nothing: three cancelled cars give a CompletedCars() of 3,
        // not 6.
        Bay().OnOrderCancelled();

        Await([&] { return !car; });
        EXPECT_FALSE(client);
    }
    EXPECT_EQ(Bay().CompletedCars(), 3);
    // Cancelling leaves the saved index at 0 and pays nothing.
    EXPECT_EQ(SavedProgress(), 0);
    EXPECT_THAT(Notes(), ElementsAre());
}

TEST_F(Bays, TheLastCarComesOnlyWhileTheNextGarageIsLocked) {
    BootBay("lift", R"("cars": ["@cars/parts/car"])", R"("spawnCarOn": "Manual")", R"(, { "name": "Sign" },
        { "name": "End", "active": false, "components": { "EndCarChooser": { "checkLevel": 1, "pitstop": "../Bay", "lastCarObj": "../Sign" } } })");
    const auto spawns = CountRaises(Bay().onCarSpawned);
    // With spawnCarOn set to Manual the bay stays empty until End is switched on.
    EXPECT_FALSE(engine::FindFirst<Car>());
    Object("End").SetActive(true);
    Wait(15);
    EXPECT_EQ(*spawns, 1);
    EXPECT_FALSE(Bay().Order()->Completed());

    Profile().UnlockLevel(1);
    // End is switched off and on again so that it meets the unlocked level. Its checkLevel of 1 is
    // now open, so the spawn count stays at 1.
    Object("End").SetActive(false);
    Object("End").SetActive(true);
    EXPECT_EQ(*spawns, 1);
    EXPECT_FALSE(Object("Sign").IsActive());
}

}  // namespace

namespace {

TEST_F(Bays, TheCompassDrawsTheEyeToAPurchaseInReachOnlyWhileNoCarWaits) {
    BootBay("lift", R"("cars": ["@cars/oil_1"])", "",
            R"(, { "name": "Next", "use": "stations/construction", "position": [30, 0, -10],
                   "with": { "index": 7, "price": 40, "unlocked": true } })");
    Profile().startTutorialDone = true;
    // The flag above is set straight on the profile after the boot, so Check() is called by hand
    // to take it into account.
    engine::FindFirst<World::Compass>()->Check();
    const engine::SceneObject& needle = Object("Garage/GameUI/Compass/Corner/Button/Icon");
    const auto pulses = [&] { return LargestScaleOver(needle, 1.5) > 1.1f; };
    ASSERT_TRUE(Object("Garage/GameUI/Compass/Corner/Button").IsActive());
    GiveMoney(39);
    EXPECT_FALSE(pulses()) << "short of the price";
    // 39 + 1 reaches the price of 40, so from here on the waiting car is what holds the pulse
    // back.
    GiveMoney(1);
    AwaitOrder();
    EXPECT_FALSE(pulses()) << "while a car waits";
    WaveOrderThrough();
    EXPECT_TRUE(pulses()) << "with the price in the wallet and no car in the bay";
}

}  // namespace
