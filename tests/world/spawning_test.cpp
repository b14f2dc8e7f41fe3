/*
 * Checks how items are made, handed out and thrown: a rack that fills on a timer, a dispenser that
 * gives batches of three, and an effect that flings an item to a landing spot. The dispenser tests
 * run BootDispenser(), Use(), TakeOne() and BecomesReady() in that order, and the storage's
 * capacity decides how many items of a batch really exist.
 */
#include "engine/physics/rigid_body.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/spawning/resource_interactable_spawner.h"
#include "world/spawning/resource_spawner.h"
#include "world/spawning/spawn_effects.h"

namespace {

class Spawning : public WorldTest {
protected:
    /// A hold that gives three tyres, into a storage of that capacity, and is ready a second after they are taken.
    void BootDispenser(int capacity) {
        Boot(fmt::format(
            R"([{{ "name": "Shelf", "use": "stations/storage", "position": [30, 0, 0], "with": {{ "capacity": {} }} }},
            {{ "name": "Dispenser", "position": [50, 0, 0], "components": {{
              "ResourceSpawner": {{ "data": "resources/tire", "holder": "../Shelf/Shelf", "manualSpawning": true, "spawnPoint": "." }},
              "ResourceInteractableSpawner": {{ "spawner": ".", "spawnAmount": 3, "spawnOnlyWhenPickedUp": true,
                  "interactTime": 0.1, "activateOn": "OnCreation", "automaticReActivateTime": 1 }} }} }}])",
            capacity));
    }

    ResourceHolder& Shelf() { return Get<ResourceHolder>("Shelf"); }
    ResourceInteractableSpawner& Dispenser() { return Get<ResourceInteractableSpawner>("Dispenser"); }

    void Use(Pawn& pawn) {
        Dispenser().OnInteractionStay(pawn);
        // Longer than the interaction time of 0.1, so one call to OnInteractionStay() is enough to
        // complete the use.
        Wait(0.3);
        ASSERT_TRUE(Dispenser().Completed());
    }
    // Lets 1.2 seconds pass at each call, just over the reactivation time of 1, so a false answer
    // means that the batch is still open and not that the pause is running.
    bool BecomesReady() {
        Wait(1.2);
        return Dispenser().Active();
    }
    void TakeOne() { ASSERT_TRUE(Shelf().GetLastItem()->Pickup(ThePlayer(), true)); }
};

TEST_F(Spawning, ARackFillsOnItsTimerAndRefillsWhatIsTaken) {
    Boot(R"([{ "name": "Shelf", "use": "stations/rack", "position": [30, 0, 0], "active": false,
               "with": { "capacity": 3, "interval": 2 } }])");
    Object("Shelf").SetActive(true);
    const auto picks = CountRaises(Get<ResourceSpawner>("Shelf").onPicked);
    // Ticks fall at 2 and 4 seconds, giving two items. By 8.4 seconds there has been time for
    // four, but the capacity stops the count at 3.
    Wait(4.2);
    EXPECT_EQ(Shelf().Count(), 2);
    EXPECT_TRUE(Shelf().GetStoredItems().back()->Locked());
    Wait(4.2);
    EXPECT_EQ(Shelf().Count(), 3);

    TakeOne();
    EXPECT_EQ(*picks, 1);
    Wait(1.2);
    EXPECT_EQ(Shelf().Count(), 2);
    Wait(0.8);
    EXPECT_EQ(Shelf().Count(), 3);
}

// Three items are asked for but the storage has room for two. The batch must end after those two,
// as waiting for the third would leave the dispenser shut for good.
TEST_F(Spawning, ABatchEndsWhenTheItemsThatWereMadeHaveBeenTaken) {
    BootDispenser(2);
    Use(ThePlayer());
    TakeOne();
    EXPECT_FALSE(BecomesReady());
    TakeOne();
    EXPECT_TRUE(BecomesReady());
}

TEST_F(Spawning, ABatchOfNothingEndsAtOnce) {
    BootDispenser(0);
    Use(ThePlayer());
    EXPECT_TRUE(BecomesReady());
}

TEST_F(Spawning, AWorkerGetsWhatFitsAndTheRestStillCounts) {
    BootDispenser(5);
    Pawn& worker = MakeWorker();
    Use(worker);
    EXPECT_EQ(worker.Inventory()->Items().size(), 2);
    EXPECT_FALSE(BecomesReady());
    // Two of the three items went to the worker, so the one on the shelf is all that holds the
    // batch open.
    TakeOne();
    EXPECT_TRUE(BecomesReady());
}

TEST_F(Spawning, AnExplodedItemLandsOnItsSpotUnlessItIsCaught) {
    Boot(R"([{ "name": "Spot", "position": [30, 1, 20] },
             { "name": "Vent", "position": [30, 1, 0], "components": { "ResourceExplodeEffect": { "origin": ".",
               "landPointTransform": "../Spot", "data": { "radius": 0, "freezeRotation": true, "kinematicAfter": true } } } }])");
    const Item free = MakeItem("tire");
    const Item caught = MakeItem("tire");
    std::vector<Item> arrived;
    for (const Item& item : {free, caught}) {
        Get<ResourceSpawnEffect>("Vent").Trigger(*item, {Game(), [&](ResourcePickup& it) { arrived.push_back(it); }});
    }
    Wait(0.5);
    EXPECT_GT(free->Object().Position().y, 12);
    // Caught in mid-flight, half a second after the launch. Its arrival callback must then not
    // run, and the flight must not pull it out of the player's hands.
    caught->Pickup(ThePlayer(), false);
    Wait(1);

    EXPECT_THAT(arrived, testing::ElementsAre(free));
    EXPECT_LT(engine::Distance(free->Object().Position(), {30, 1, 20}), 0.001);
    EXPECT_LT(engine::Angle(free->Object().Rotation(), engine::NoRotation), 0.1);
    EXPECT_TRUE(caught->Rigidbody()->IsKinematic());
}

}  // namespace
