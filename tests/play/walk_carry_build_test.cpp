/*
 * Plays a small garage written into the constructor, moving the player by walks alone, and checks
 * that goods respect capacities and that no money is lost. Visit walks to a place and waits there,
 * so that the station has time to act before anything is counted. AllMoney adds up the purse, the
 * purchase and the two stacks, and the restart test compares that sum with startingMoney whenever
 * notes may have been in the air.
 */
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"
#include "world/construction/construction.h"
#include "world/holders/resource_holder.h"

namespace {

/// Played by touches alone.
class WalkCarryBuild : public GameTest {
protected:
    // The 30 from Near and the 50 from Far. It must change together with the two gifts in the
    // scene.
    static constexpr int startingMoney = 30 + 50;

    WalkCarryBuild() {
        Boot(R"([
            { "name": "Rack", "use": "stations/rack", "position": [0, 0, 20], "with": { "interval": 0.3 } },
            { "name": "Stand", "use": "stations/stand", "position": [30, 0, 20], "with": { "capacity": 3 } },
            { "name": "Bin", "use": "stations/bin", "position": [-20, 0, 20] },
            { "name": "Near", "use": "stations/money_stack", "position": [-20, 0, -15], "with": { "index": 0 } },
            { "name": "Far", "use": "stations/money_stack", "position": [-20, 0, -40], "with": { "index": 1 } },
            { "name": "NearGift", "use": "stations/starting_money", "with": { "index": 0, "stack": "../Near", "note": 3 } },
            { "name": "FarGift", "use": "stations/starting_money", "with": { "index": 1, "stack": "../Far", "note": 5 } },
            { "name": "OilRack", "use": "stations/rack", "position": [20, 0, -5], "active": false, "with": { "resource": "resources/oil" } },
            { "name": "Buy", "use": "stations/construction", "position": [20, 0, -15],
              "with": { "index": 2, "price": 70, "unlocked": true, "builds": ["../OilRack"] } } ])");
    }

    void Visit(std::string_view path, double stay = 3) {
        Do("walk " + PathOf(path));
        Wait(stay);
    }
    static std::size_t Carried() { return PlayerManager::I()->PlayerInstance()->Inventory()->Items().size(); }
    // A completed purchase counts as its full price, so 70 here must match the scene's price, and
    // 2 its index.
    int Paid() { return LevelRecord().GetConstructionSaveData(2).completed ? 70 : PaidSoFar(); }
    int PaidSoFar() { return Get<Construction>("Buy").CurrentResources().begin()->CurrentAmount(); }

    // Notes in flight are in none of these places, so the sum drops below startingMoney while any
    // are in the air.
    int AllMoney() {
        int sum = Money() + Paid();
        for (const char* stack : {"Near", "Far"}) {
            for (const auto& note : Get<ResourceHolder>(stack).GetStoredItems()) sum += note->ResourceValue();
        }
        return sum;
    }
};

TEST_F(WalkCarryBuild, TyresAreFetchedToCapacityDeliveredAndKeptFromTheBin) {
    Visit("Rack/Shelf/Take/Stand", 6);
    EXPECT_EQ(Carried(), 5);
    EXPECT_TRUE(Get<ResourceHolder>("Rack").IsFull());

    Visit("Stand/Shelf/Give/Stand");
    EXPECT_EQ(Get<ResourceHolder>("Stand").Count(), 3);
    // Five carried less the three that the stand has room for.
    EXPECT_EQ(Carried(), 2);

    // New goods are never binned unasked.
    Visit("Bin/Stand");
    EXPECT_EQ(Carried(), 2);
}

TEST_F(WalkCarryBuild, MoneyAddsUpThroughRestartsInMidFlight) {
    Visit("Near");
    EXPECT_EQ(Money(), 30);

    Do("walk " + PathOf("Buy"));
    // Below 25, at least 6 of the 30 has left the purse, so Paid() must be above 5 after the
    // restart even if part of it was still flying.
    ASSERT_TRUE(Game().WaitUntil([] { return Money() < 25; }, 3));
    QuitAndBoot();
    EXPECT_GT(Paid(), 5);
    EXPECT_EQ(AllMoney(), startingMoney);

    Do("walk " + PathOf("Far"));
    // There is no wait after this walk, so the notes are caught between stack and purse.
    ASSERT_LT(AllMoney(), startingMoney) << "no note is in the air";
    QuitAndBoot();
    EXPECT_EQ(AllMoney(), startingMoney);

    Visit("Far");
    Visit("Buy", 4);
    QuitAndBoot();
    EXPECT_TRUE(Object("OilRack").IsActive());
    // 80 in all less the price of 70 leaves 10.
    EXPECT_EQ(Money(), startingMoney - 70);
    EXPECT_EQ(AllMoney(), startingMoney);
}

}  // namespace
