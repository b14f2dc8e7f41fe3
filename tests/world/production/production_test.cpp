#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "support/game_test.h"
#include "world/holders/legacy_holders.h"
#include "world/production/crafting_station.h"
#include "world/production/resource_refinery.h"

namespace {

using enum ResourceType;

class Production : public GameTest {
protected:
    static PawnStackInventory& Stack() { return *PlayerManager::I()->PlayerInstance()->Inventory(); }
    static int Carried(ResourceType type) { return Stack().GetResourceAmountByType(type); }

    static engine::Ref<ResourcePickup> Make(const std::string& resource) {
        return engine::Content::Load<ResourceData>("resources/" + resource)->CreateItem({});
    }
    static void Give(const std::string& resource, int count = 1) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Stack().AddItem(*Make(resource), true));
    }

    void Visit(const std::string& workPoint, double seconds) {
        Do("walk " + PathOf(workPoint + "/Reach"));
        Wait(seconds);
    }
};

TEST_F(Production, AMachineTakesOneItemAndGivesBackTheResult) {
    struct Case {
        const char* station;
        const char* input;
        ResourceType output;
        bool ready;
    };
    for (const auto& [station, input, output, ready] :
         {Case{"converter", "old_tire_disk", TireDisk, true}, Case{"charger", "car_battery", CarBattery_Charged, true},
          Case{"tuning_table", "old_spoiler", TunedSpoiler, false}}) {
        SCOPED_TRACE(station);
        Boot(fmt::format(R"([{{ "name": "Machine", "use": "stations/{}", "position": [14, 0, 0] }}])", station));
        Give(input, 2);
        Visit("Machine/Works/Give", 1);
        EXPECT_FALSE(Object("Machine/Works/Take").IsActive());
        Wait(4);
        EXPECT_EQ(Stack().Items().size(), 1u);

        Visit("Machine/Works/Take", 1);
        ASSERT_EQ(Carried(output), 1);
        EXPECT_EQ(Stack().Items().back()->Ready(), ready);
        EXPECT_TRUE(Object("Machine/Works/Give").IsActive());
    }
}

TEST_F(Production, APartPaintedForNoCarCanBePaintedAgainButAReadyOneCannot) {
    Boot(R"([{ "name": "Painter", "use": "stations/parts_painter", "position": [14, 0, 0] }])");
    auto& painter = Get<ResourceHolder>("Painter");
    const auto part = Make("tuned_spoiler");
    part->SetReady(false);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(painter.Add(part));
        Wait(3);
        ASSERT_EQ(painter.Take(), part);
        EXPECT_FALSE(part->Ready());
    }
    part->SetReady(true);
    EXPECT_FALSE(painter.Add(part));
}

TEST_F(Production, TheRefineryWorksInWholeBatchesOfWhatIsDugUp) {
    Boot(R"([{ "name": "Crate", "use": "stations/supply", "position": [-10, 0, 10], "with": { "amount": 5 } },
             { "name": "Cash", "use": "stations/money_stack", "position": [30, 0, 0], "with": { "index": 0 } },
             { "name": "Furnace", "use": "stations/refinery", "position": [14, 0, 10], "with": { "into": "../Cash", "batch": 2 } }])");
    Visit("Crate/Dig", 3);
    Do("walk " + PathOf("Crate/Pile"));
    Wait(2);
    const int scrap = Carried(Scrap);
    ASSERT_GE(scrap, 4);

    Visit("Furnace/Feed", 5);
    EXPECT_EQ(Get<ResourceRefinery>("Furnace").Count(), scrap % 2);
    Do("walk " + PathOf("Cash"));
    Wait(3);
    EXPECT_EQ(Money(), scrap / 2 * 30);
}

TEST_F(Production, TheBenchTakesOnlyWhatAStageNeedsAndPassesAnEmptyStage) {
    Boot(R"([{ "name": "Bench", "use": "stations/bench", "position": [0, 0, 14], "with": { "stages": [
        { "requirements": { "resources": [{ "resourceData": "resources/blocks", "amount": 2 }] } }, {},
        { "requirements": { "resources": [{ "resourceData": "resources/covers" }] } }] } }])");
    auto& bench = Get<ResourceCraftingStation>("Bench");
    Give("covers");
    Give("blocks", 3);
    Visit("Bench/Feed", 3);
    EXPECT_EQ(Carried(Blocks), 1);
    EXPECT_TRUE(bench.Progress()->Completed());

    Visit("Bench/Output/Take", 1);
    EXPECT_EQ(Carried(Engine), 1);
    EXPECT_EQ(bench.Progress()->Stage(), 0);
    EXPECT_TRUE(bench.InteractionAvailable());
}

TEST_F(Production, AnOldStorageKeepsItsCapacityAndItsCooldown) {
    Boot(R"([{ "name": "Old", "components": { "ResourceStorageOld": {
        "capacity": 2, "allowedResources": ["resources/tire"], "holder": ".", "rowPositions": ["."] } } }])");
    auto& storage = Get<ResourceStorageOld>("Old");
    EXPECT_FALSE(storage.Deposit(Make("oil")));
    for (const bool accepted : {true, true, false}) EXPECT_EQ(storage.Deposit(Make("tire")), accepted);
    EXPECT_TRUE(storage.Withdraw());
    EXPECT_FALSE(storage.Withdraw());
    Wait(0.3);
    EXPECT_TRUE(storage.Withdraw());
}

}  // namespace
