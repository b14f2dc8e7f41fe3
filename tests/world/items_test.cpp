#include "engine/physics/collider.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/trash/resource_trash_bin.h"

using engine::Vec3;

namespace {

class Items : public WorldTest {
protected:
    engine::Callback<> Count(int& calls) {
        return {Game(), [&calls] { ++calls; }};
    }
};

TEST_F(Items, AThrowTakesTheItemsOwnDefaultsAndNeedsAnActiveItem) {
    Boot();
    const Item item = MakeItem("tire");
    int landings = 0;
    item->Throw({10, 0, 0}, engine::Zero, 0, 0, 0, Count(landings));
    Wait(1.9);
    EXPECT_EQ(landings, 0);
    Wait(0.2);
    EXPECT_EQ(landings, 1);
    // Two seconds of damping 0.8 and gravity 26, integrated by hand.
    EXPECT_NEAR(item->Object().Position().x - FarAway.x, 10, 0.2);
    EXPECT_NEAR(item->Object().Position().y, -32.5, 0.7);

    item->Object().SetActive(false);
    EXPECT_FALSE(item->Throw(engine::Up, engine::Zero, 0, 0, 0.1f, Count(landings)));
}

TEST_F(Items, AFollowEndsOnItsMovingTargetAndNeverOvershoots) {
    Boot(R"([{ "name": "Target", "position": [-40, 0, -50] }])");
    const Item item = MakeItem("tire");
    int arrivals = 0;
    const engine::Curve overshoot({{0, 0}, {0.5f, 2}, {1, 1}});
    item->Animate(Object("Target"), 1, overshoot, false, false, Count(arrivals));
    Wait(0.5);
    EXPECT_FLOAT_EQ(item->Object().Position().x, -40);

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
        Provide("resources/keepsake", R"({ "$type": "ResourceData", "$use": "resources/oil", "isTrashable": false,
                                           "pickupPrefab": "@items/keepsake" })");
        Provide("items/keepsake",
                R"({ "use": "items/oil", "components": { "ResourcePickup": { "data": "resources/keepsake" } } })");
        Boot(R"([{ "name": "Prize", "active": false },
                 { "name": "Bin", "use": "stations/bin", "position": [30, 0, 0], "components": { "ResourceTrashBin": {
                   "trashTypeEvents": [{ "resourceType": "Tire", "amount": 2,
                                         "action": [{ "target": "../Prize", "call": "SetActive", "with": true }] }] } } }])");
    }

    std::size_t CarriedAfterAStep(Pawn& pawn) {
        Get<ResourceTrashBin>("Bin").OnInteractionStay(pawn);
        return pawn.Inventory()->Items().size();
    }
};

TEST_F(Bin, ThePlayerDumpsHalfAStackAStepDownToWhatMustBeKept) {
    Give(ThePlayer(), {"tire", "keepsake", "tire", "tire", "tire"});
    const Item top = ThePlayer().Inventory()->Items().back();
    EXPECT_EQ(CarriedAfterAStep(ThePlayer()), 2);
    EXPECT_EQ(CarriedAfterAStep(ThePlayer()), 2);
    EXPECT_TRUE(Object("Prize").IsActive());
    Wait(1);
    EXPECT_FALSE(top);
}

TEST_F(Bin, AWorkerDropsWhatMustBeKeptAndWinsNoPrize) {
    Pawn& worker = MakeWorker();
    Give(worker, {"tire", "keepsake"});
    const Item keepsake = worker.Inventory()->Items().back();
    EXPECT_EQ(CarriedAfterAStep(worker), 1);
    EXPECT_EQ(CarriedAfterAStep(worker), 0);
    Wait(2);
    EXPECT_TRUE(keepsake->GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_NEAR(keepsake->Object().Position().y, 0.75, 0.3);

    // One tyre in a step is too few, whoever dumps it.
    Give(ThePlayer(), {"tire"});
    EXPECT_EQ(CarriedAfterAStep(ThePlayer()), 0);
    EXPECT_FALSE(Object("Prize").IsActive());
}

TEST_F(Items, AMagnetGathersTrashAndNothingElse) {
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

    Wait(1);
    EXPECT_EQ(Object("Magnet/Bit").LocalPosition(), place);
}

}  // namespace
