/*
 * Checks single items in flight, under a lock and on pickup, then a bin and a magnet that act on
 * them. Flights report their end through a callback that raises a counter, so the tests wait just
 * short of or past the duration and compare the count. The Bin fixture boots its level in its
 * constructor and drives the bin by calling its interaction directly, one step per call.
 */
#include "engine/physics/collider.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/trash/resource_trash_bin.h"

using engine::Vec3;

namespace {

class Items : public WorldTest {
protected:
    // The callback holds a reference, so the counter has to outlive the flight.
    engine::Callback<> Count(int& calls) {
        return {Game(), [&calls] { ++calls; }};
    }
};

TEST_F(Items, AThrowTakesTheItemsOwnDefaultsAndNeedsAnActiveItem) {
    Boot();
    const Item item = MakeItem("tire");
    int landings = 0;
    // The three zeros leave these values to the item's own defaults, under which it lands after 2
    // seconds.
    item->Throw({10, 0, 0}, engine::Zero, 0, 0, 0, Count(landings));
    Wait(1.9);
    EXPECT_EQ(landings, 0);
    Wait(0.2);
    EXPECT_EQ(landings, 1);
    // Two seconds of damping 0.8 and gravity 26, integrated by hand.
    EXPECT_NEAR(item->Object().Position().x - FarAway.x, 10, 0.2);
    // With e^-1.6 = 0.2, (1 - 0.2) / 0.8 is about 1: x travels about 10 * 1, and y falls 26 / 0.8
    // * (2 - 1) = 32.5.
    EXPECT_NEAR(item->Object().Position().y, -32.5, 0.7);

    item->Object().SetActive(false);
    EXPECT_FALSE(item->Throw(engine::Up, engine::Zero, 0, 0, 0.1f, Count(landings)));
}

TEST_F(Items, AFollowEndsOnItsMovingTargetAndNeverOvershoots) {
    Boot(R"([{ "name": "Target", "position": [-40, 0, -50] }])");
    const Item item = MakeItem("tire");
    int arrivals = 0;
    // The curve reaches 2 halfway, so at 0.5 seconds an unlimited flight would be past the target;
    // the item has to be level with it instead.
    const engine::Curve overshoot({{0, 0}, {0.5f, 2}, {1, 1}});
    item->Animate(Object("Target"), 1, overshoot, false, false, Count(arrivals));
    Wait(0.5);
    EXPECT_FLOAT_EQ(item->Object().Position().x, -40);

    // The target moves in mid-flight, so the end has to be read from its current place.
    Object("Target").SetPosition({-30, 5, -50});
    Wait(0.6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(engine::Distance(item->Object().Position(), {-30, 5, -50}), 0.001);
}

TEST_F(Items, ANewFlightReplacesTheOldEvenOneWhoseRoutineWasStopped) {
    Boot();
    const Item item = MakeItem("tire");
    int first = 0;
    int second = 0;
    item->AnimateFlyPositionLocal({40, 0, 40}, engine::Zero, engine::One, 3, 2, Count(first), engine::Ease::Linear);
    Wait(0.2);
    // The stopped routine can't end the first flight itself; the new one has to displace it
    // without its callback. The 2.5 seconds give any leftover time to show.
    item->StopAllRoutines();
    item->AnimateFlyPosition({-30, 0, 0}, engine::NoRotation, engine::One, 0.3f, Count(second), engine::Ease::Linear);
    Wait(2.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_LT(engine::Distance(item->Object().Position(), {-30, 0, 0}), 0.001);
}

TEST_F(Items, ALockRestartsAndKeepsEveryPawnAway) {
    Boot();
    const Item item = MakeItem("tire");
    item->LockCooldown(1);
    Wait(0.5);
    // The lock now ends at 0.5 + 1 = 1.5 seconds: refused at 1.4, when the first lock would be
    // over, and open at 1.6, when two added locks would still hold.
    item->LockCooldown(1);
    Wait(0.9);
    EXPECT_FALSE(item->Pickup(ThePlayer(), false));
    Wait(0.2);
    EXPECT_TRUE(item->Pickup(ThePlayer(), false));
    EXPECT_TRUE(Profile().IsResourceUnlocked(ResourceType::Tire));
}

TEST_F(Items, OnlyThePlayerTakesMoney) {
    Boot();
    const Item note = MakeItem("money", 7);
    EXPECT_FALSE(note->Pickup(MakeWorker(), false));
    EXPECT_TRUE(note->Pickup(ThePlayer(), false));
    Wait(1);
    EXPECT_EQ(Money(), 7);
    EXPECT_FALSE(note);
}

class Bin : public WorldTest {
protected:
    Bin() {
        Boot(R"([{ "name": "Prize", "active": false },
                 { "name": "Bin", "use": "stations/bin", "position": [30, 0, 0], "components": { "ResourceTrashBin": {
                   "trashTypeEvents": [{ "resourceType": "OldTire", "amount": 2,
                                         "action": [{ "target": "../Prize", "call": "SetActive", "with": true }] }] } } }])");
    }

    std::vector<ResourceType> CarriedAfterAStep(Pawn& pawn) {
        // The kinds are listed from the bottom of the stack to the top.
        Get<ResourceTrashBin>("Bin").OnInteractionStay(pawn);
        std::vector<ResourceType> kinds;
        for (const auto& item : pawn.Inventory()->Items()) kinds.push_back(item->Type());
        return kinds;
    }
};

using enum ResourceType;

TEST_F(Bin, ThePlayerLosesTheJunkWhereverItLiesHalfAStepAndKeepsTheNewGoods) {
    Give(ThePlayer(), {"old_tire", "tire", "old_tire", "tire", "old_tire"});
    const Item top = ThePlayer().Inventory()->Items().back();
    // Three old tires shrink to one, then none, the topmost going first. Two in one step meet the
    // event's amount of 2 and switch Prize on.
    EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::ElementsAre(OldTire, Tire, Tire));
    EXPECT_TRUE(Object("Prize").IsActive());
    EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::ElementsAre(Tire, Tire));
    EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::ElementsAre(Tire, Tire));
    // The stack has closed up.
    const Item last = ThePlayer().Inventory()->Items().back();
    EXPECT_NEAR(last->Object().LocalPosition().y, last->Data()->LocalCarryPosition().y, 0.01);
    Wait(1);
    EXPECT_FALSE(top);
}

TEST_F(Bin, TakesEveryKindOfJunkAndNoNewGood) {
    const std::vector<std::string> junk{"old_tire",         "old_tire_disk", "old_spoiler",
                                        "old_front_bumper", "scrap",         "car_battery"};
    const std::vector<std::string> goods{"tire",  "tire_disk", "tuned_spoiler", "tuned_front_bumper",  "spray", "oil",
                                         "tools", "gas",       "exhaust",       "car_battery_charged", "hotdog"};
    for (const auto& kind : junk) {
        Give(ThePlayer(), {kind.c_str()});
        EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::IsEmpty()) << kind;
    }
    for (const auto& kind : goods) {
        Give(ThePlayer(), {kind.c_str()});
        EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::SizeIs(1)) << kind;
        const Item kept = ThePlayer().Inventory()->Items().back();
        // Taken out by hand before it is destroyed, so that the next kind starts with an empty
        // stack.
        ThePlayer().Inventory()->RemoveItem(*kept);
        engine::Destroy(kept->Object());
    }
}

TEST_F(Bin, AWorkerKeepsWhatMayNotBeBinnedAndWinsNoPrize) {
    Pawn& worker = MakeWorker();
    Give(worker, {"old_tire", "tire"});
    const Item tire = worker.Inventory()->Items().back();
    EXPECT_THAT(CarriedAfterAStep(worker), testing::ElementsAre(Tire));
    EXPECT_THAT(CarriedAfterAStep(worker), testing::ElementsAre(Tire));
    EXPECT_FALSE(tire->Loose());

    // One old tyre in a step is too few, whoever dumps it.
    Give(ThePlayer(), {"old_tire"});
    EXPECT_THAT(CarriedAfterAStep(ThePlayer()), testing::IsEmpty());
    // Two old tires have gone in by now, but in separate steps, so the amount of 2 was never met.
    EXPECT_FALSE(Object("Prize").IsActive());
}

TEST_F(Items, AMagnetGathersTrashAndNothingElse) {
    // Bit and Ball lie equally far from the magnet on opposite sides, so distance can't explain
    // why one is taken and the other left.
    Boot(R"([{ "name": "Magnet", "layer": "Zone", "position": [30, 6, 0], "components": {
               "SphereCollider": { "isTrigger": true }, "Magnet": { "containerTm": ".", "magnetTrigger": "." } } },
             { "name": "Bit", "layer": "Trash", "position": [36, 1, 0],
               "components": { "SphereCollider": {}, "RigidBody": {}, "Trash": {} } },
             { "name": "Ball", "layer": "Ball", "position": [24, 1, 0], "components": { "SphereCollider": {}, "RigidBody": {} } }])");
    Wait(2);
    const Vec3 place = Object("Magnet/Bit").LocalPosition();
    EXPECT_LE(engine::Length(engine::Flat(place)), 4);
    EXPECT_LE(std::abs(place.y), 4);
    EXPECT_EQ(Object("Magnet").ChildCount(), 1);

    // Once gathered, Bit has to rest: a second later its local position is exactly the same.
    Wait(1);
    EXPECT_EQ(Object("Magnet/Bit").LocalPosition(), place);
}

}  // namespace
