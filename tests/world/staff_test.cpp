/*
 * Follows a hired worker through paid upgrades, restarts and interrupted work. Hire() boots the
 * level set by the constructor or by the test, pays the price of 10 and leaves the player on the
 * marker; an upgrade is then bought by stepping off and on again. The effect is read from the
 * worker's speed and carrying capacity, the progress from the upgrader's stage. Level and remote
 * settings therefore have to be set before Hire().
 */
#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/buffs/pawn_buff_settings.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn_physics.h"
#include "pawns/workers/worker.h"
#include "support/world_test.h"
#include "world/staff/worker_station.h"
#include "world/staff/worker_station_upgrader.h"

namespace {

class Staff : public WorldTest {
protected:
    static constexpr float baseSpeed = 10;

    Staff() {
        SetLevel(R"([
            { "name": "Rack", "use": "stations/rack", "position": [-20, 0, 20] },
            { "name": "Stand", "use": "stations/stand", "position": [20, 0, 20] },
            { "name": "Bin", "use": "stations/bin", "position": [0, 0, 30] },
            { "name": "Hire", "use": "staff/filler", "position": [0, 0, -15],
              "with": { "index": 4, "unlocked": true, "from": "../Rack/Shelf", "stand": "../Stand/Shelf",
                        "price": 10, "fast": 20, "strong": 40, "expert": 80 },
              "components": { "WorkerStationUpgrade": { "workerStation": "Station", "upgrade": "staff/buffs#strong" } } } ])");
    }

    WorkerStation& Station() { return Get<WorkerStation>("Hire"); }
    WorkerStationUpgrader& Upgrader() { return Get<WorkerStationUpgrader>("Hire"); }
    // The worker appears some time after the station has loaded, so a test that has just booted
    // gives it up to 2 seconds here before using it.
    Worker& Employee() {
        Game().WaitUntil([this] { return static_cast<bool>(Station().WorkerInstance()); }, 2);
        return *Station().WorkerInstance();
    }
    float Speed() { return Employee().Physics()->Speed(); }
    float Capacity() { return Employee().Inventory()->GetInventoryInfo().carryWeight; }

    /// Leaves the player on the marker, with `spare` in the wallet.
    void Hire(int spare) {
        Boot();
        GiveMoney(10 + spare);
        Do("walk " + PathOf("Hire"));
        ASSERT_TRUE(Game().WaitUntil([this] { return static_cast<bool>(Station().WorkerInstance()); }, 10));
    }
    /// From the marker to just beside it and back.
    void StepOffAndOn() {
        // The marker is left by 7 units, well beyond the shuffles that still count as staying on
        // it, and for 0.2 seconds so that the exit is noticed before the return.
        const engine::Vec3 marker = Object("Hire").Position();
        PutPlayer(marker + engine::Vec3{0, 0, -7});
        Wait(0.2);
        PutPlayer(marker);
    }
    void WaitForStage(int stage) {
        ASSERT_TRUE(Game().WaitUntil([&] { return Upgrader().CurrentStage() == stage; }, 20));
    }
};

// The wallet shows which upgrades were paid: 150 less 20 is 130, less 40 is 90, less 80 is 10.
// Speed goes from 10 to 13 with the first and is 16 with all three, while the second raises the
// capacity. After the restart the same values must come back without a further payment or
// analytics event.
TEST_F(Staff, UpgradesAreBoughtInTurnWithAPauseAndOutlastARestart) {
    Hire(150);
    Wait(6);
    EXPECT_EQ(Money(), 150) << "it opened under the player, who has not moved";
    EXPECT_EQ(Speed(), baseSpeed);

    StepOffAndOn();
    WaitForStage(1);
    EXPECT_EQ(Speed(), 13);
    Wait(3.9);
    EXPECT_EQ(Money(), 130) << "the pause is not over";
    // Each upgrade is a choice of its own: the next one opens under a player who stayed, or shuffled about on the
    // square, and waits for a step off and on.
    const engine::Vec3 marker = Object("Hire").Position();
    for (const engine::Vec3& shuffle : {engine::Vec3{2, 0, 1}, engine::Vec3{-3, 0, -3.5}, engine::Vec3{0, 0, 0}}) {
        PutPlayer(marker + shuffle);
        Wait(1);
    }
    Wait(2);
    EXPECT_EQ(Upgrader().CurrentStage(), 1);
    EXPECT_EQ(Money(), 130);
    StepOffAndOn();
    WaitForStage(2);
    EXPECT_EQ(Money(), 90);

    Wait(6);
    EXPECT_EQ(Upgrader().CurrentStage(), 2) << "it opened under the player again";
    StepOffAndOn();
    WaitForStage(3);
    Wait(4);
    EXPECT_TRUE(Upgrader().Completed());
    EXPECT_FALSE(Object("Hire/Upgrades/Marker").IsActive()) << "the compass would point at it";
    const auto events = AnalyticsEvents("worker_upgrade");
    ASSERT_EQ(events.size(), 3);
    EXPECT_THAT(events[1].Dump(), testing::HasSubstr("strong (PawnInventoryBuffSettings)"));

    QuitAndBoot();
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Speed(), 16);
    EXPECT_EQ(Capacity(), 4);
    EXPECT_FALSE(Object("Hire/Upgrades/Marker").IsActive());
    EXPECT_EQ(AnalyticsEvents("worker_upgrade").size(), 3);
}

TEST_F(Staff, UpgradesUnlockedWhileSwitchedOffShowTheirPriceOnceSwitchedOn) {
    Boot();
    Wait(1);
    Object("Hire/Upgrades").SetActive(false);
    Upgrader().Unlock();
    Object("Hire/Upgrades").SetActive(true);
    Wait(1);
    EXPECT_TRUE(Upgrader().InteractionAvailable());
    EXPECT_TRUE(Object("Hire/Upgrades/Tag").IsActive());
}

TEST_F(Staff, WhatWasPaidIsSavedWithTheWallet) {
    Hire(20);
    Wait(4.5);
    StepOffAndOn();
    // The price leaves the wallet bit by bit, so this stops in the middle of a payment. With 14
    // left, for example, 6 must be recorded as paid: the two have to add up to 20 after the
    // restart, or money was lost or made.
    ASSERT_TRUE(Game().WaitUntil([] { return Money() < 15; }, 10));
    Saves().Save(false);
    Boot();
    EXPECT_EQ(Money() + Upgrader().CurrentResources().begin()->CurrentAmount(), 20);

    // Paid in full, and the game ends before the upgrade is given.
    Do("walk " + PathOf("Hire"));
    // The wallet is empty but the stage has not been waited for. The full payment is in the save,
    // so the next start has to grant the upgrade by itself.
    ASSERT_TRUE(Game().WaitUntil([] { return Money() == 0; }, 10));
    QuitAndBoot();
    WaitForStage(1);
    EXPECT_EQ(Speed(), 13);
}

TEST_F(Staff, ASavedStageBeyondTheListCountsAsAllOfThem) {
    Hire(0);
    PutPlayer(FarAway);
    Wait(1);
    // Stage 9 is written for station index 4, which has three upgrades. It must load as the last
    // stage, with the speed of 16 that all three give, and not reach past the list.
    LevelRecord().SetWorkerUpgradesData(4, 9, {}, true);
    QuitAndBoot();
    EXPECT_TRUE(Upgrader().Completed());
    EXPECT_EQ(Speed(), 16);
}

TEST_F(Staff, EachUpgradeCountsOnceEvenIfItStacks) {
    Provide("tonic",
            R"({ "$type": "PawnSpeedBuffSettings", "stackable": true, "speed": { "type": "Add", "value": 1 } })");
    Hire(0);
    const auto tonic = engine::Content::Load<PawnBuffSettings>("tonic");
    // Stackable would let the buff add up on a pawn, but the station accepts a given upgrade once.
    // The second call returns false and the speed is 11, not 12.
    EXPECT_TRUE(Station().ApplyUpgrade(tonic));
    EXPECT_FALSE(Station().ApplyUpgrade(tonic));
    Get<WorkerStationUpgrade>("Hire").Upgrade();
    EXPECT_EQ(Speed(), baseSpeed + 1);
    EXPECT_EQ(Capacity(), 4);
}

// With the switch off, neither the marker nor a direct ApplyUpgrade() may give an upgrade, and the
// saved record must stay locked.
TEST_F(Staff, TheRemoteSwitchTakesUpgradesOffSale) {
    SetRemoteConfig(R"({"game_config": {"upgrades_constructions_enabled": false}})");
    SetLevel(
        R"([{ "name": "Hire", "use": "staff/hire", "position": [0, 0, -15], "with": { "index": 4, "unlocked": true, "price": 10 } }])");
    Hire(100);
    Wait(8);
    EXPECT_EQ(Money(), 100);
    EXPECT_FALSE(Upgrader().Object().IsActive());
    EXPECT_FALSE(LevelRecord().GetWorkerUpgradesSaveData(4).unlocked);
    EXPECT_FALSE(Station().ApplyUpgrade(engine::Content::Load<PawnBuffSettings>("staff/buffs#fast")));
}

TEST_F(Staff, AWorkerWhoseTaskEndsOnTheWayStops) {
    Hire(0);
    ASSERT_TRUE(Game().WaitUntil([this] { return !Employee().IsWaiting() && !Employee().Inventory()->IsEmpty(); }, 20));
    // The worker is carrying goods from the rack at x -20 towards the stand at x 20. Its task is
    // replaced as it passes -5; at speed 10 it would cover 9 more units in the 0.9 seconds if it
    // kept going, so staying below -4 shows that it stopped.
    ASSERT_TRUE(Game().WaitUntil([this] { return Employee().Object().Position().x > -5; }, 20));
    Station().SetWorkBehaviour();
    Wait(0.9);
    EXPECT_LT(Employee().Object().Position().x, -4);
}

TEST_F(Staff, AStuckWorkerStartsAgainFromItsStation) {
    Hire(0);
    Wait(3);
    Employee().Physics()->SetTargetSpeed(0.5f);
    // At a speed of 0.5 the worker could walk 5.5 units at most in these 11 seconds. Getting back
    // to the station at z -15 therefore depends on the restart and not on its own legs.
    EXPECT_TRUE(Game().WaitUntil([this] { return Employee().Object().Position().z < -14; }, 11));
    EXPECT_TRUE(Employee().IsWaiting());
}

}  // namespace
