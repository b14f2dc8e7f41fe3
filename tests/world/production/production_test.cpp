/*
 * Boots stations and checks what the player's stack holds after standing at them. Give fills the
 * stack, then the player is either walked to a work point by Visit or set down at an exact spot
 * and turned, and Carried reads the outcome. Tests about a holder's own rules, such as those of
 * the painter and the old storage, call it directly instead. Boot has to come first, because the
 * stack belongs to the player instance of the running game.
 */
#include "engine/physics/collider.h"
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
        // An ASSERT leaves only this function when it fails, so the calling test still runs on
        // with a shorter stack.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Stack().AddItem(*Make(resource), true));
    }

    void Visit(const std::string& workPoint, double seconds) {
        // The time has to cover the walk as well as the work done on arrival.
        Do("walk " + PathOf(workPoint + "/Reach"));
        Wait(seconds);
    }
};

TEST_F(Production, AStationServesAPlayerWhoStopsBesideItFacingAway) {
    // A player reaches only ahead, but a thumb stops it anywhere by a station, often having walked along it. The
    // station stands at the origin of its own frame; "at" is where the player stops, and it faces straight away.
    struct Case {
        const char* station;
        const char* carries;
        engine::Vec3 at;
        engine::Vec3 away;
        ResourceType gets;
    };
    for (const auto& [station, carries, at, away, gets] :
         {Case{"rack", nullptr, {5.3f, 0, 0}, {1, 0, 0}, Tire}, Case{"rack", nullptr, {-2, 0, -4}, {0, 0, -1}, Tire},
          Case{"rack", nullptr, {2, 0, 4}, {0, 0, 1}, Tire}, Case{"stand", "tire", {-7.1f, 0, 1.2f}, {-1, 0, 0}, Tire},
          Case{"bench", "blocks", {-2.5f, 0, -5.2f}, {-1, 0, 0}, Blocks},
          Case{"refinery", "scrap", {2.5f, 0, -5.2f}, {0, 0, -1}, Scrap}}) {
        SCOPED_TRACE(fmt::format("{} at {} {}", station, at.x, at.z));
        const engine::Vec3 origin{14, 0, 0};
        // The refinery is pointed at Cash through its into field; the other stations get an empty
        // object, and Cash stands there for them too.
        Boot(fmt::format(R"([{{ "name": "Station", "use": "stations/{}", "position": [14, 0, 0], "with": {} }},
                             {{ "name": "Cash", "use": "stations/money_stack", "position": [-30, 0, 30], "with": {{ "index": 0 }} }}])",
                         station, std::string_view(station) == "refinery" ? R"({ "into": "../Cash" })" : "{}"));
        if (carries) Give(carries, 2);
        engine::SceneObject& player = PlayerManager::I()->PlayerInstance()->Object();
        player.SetPosition(origin + at);
        player.LookAt(origin + at + away);
        Wait(3);
        // A station that takes has to lower the 2 carried; the rack, where the player comes
        // empty-handed, has to give at least one.
        if (carries) {
            EXPECT_LT(Carried(gets), 2);
        } else {
            EXPECT_GT(Carried(gets), 0);
        }
    }
}

TEST_F(Production, ARackServesAlongItsWholeFrontAndAStridePastEitherEnd) {
    // A thumb that runs a player along the front often lets go a stride late, and the player stops facing on, away
    // from the shelf. The rack is 9 wide; "past" is how far the player's middle is beyond the rack's end.
    const struct {
        float past;
        bool served;
    } cases[] = {{-4.5f, true}, {0.5f, true}, {2.5f, true}, {4.5f, false}};
    for (const float side : {-1.f, 1.f}) {
        for (const auto& [past, served] : cases) {
            SCOPED_TRACE(fmt::format("{} past the {} end", past, side < 0 ? "left" : "right"));
            Boot(
                R"([{ "name": "Rack", "use": "stations/rack", "position": [14, 0, 0], "with": { "interval": 0.3 } }])");
            // Gives the rack time to stock up before the player is put in front of it.
            Wait(3);
            engine::SceneObject& player = PlayerManager::I()->PlayerInstance()->Object();
            // Half the rack's width is 4.5, so 2.5 past the right end is x = 14 + 4.5 + 2.5 = 21,
            // and -4.5 past either end is the middle. The case 4.5 past must go without service,
            // so the reach has a limit too.
            player.SetPosition({14 + side * (4.5f + past), 0, -4.2f});
            player.LookAt(player.Position() + engine::Vec3{side, 0, 0});
            Wait(2);
            EXPECT_EQ(Carried(Tire) > 0, served);
        }
    }
}

TEST_F(Production, AMachineServesAPlayerOnEitherSignFacingAway) {
    Boot(R"([{ "name": "Machine", "use": "stations/converter", "position": [14, 0, 0] }])");
    Give("old_tire_disk");
    engine::SceneObject& player = PlayerManager::I()->PlayerInstance()->Object();
    const auto stopOn = [&](std::string_view sign, engine::Vec3 away) {
        const engine::Vec3 at = Object(fmt::format("Machine/Works/{}/Mark", sign)).Position();
        player.SetPosition(at);
        player.LookAt(at + away);
        Wait(4);
    };
    // Give comes first, as Take has nothing to hand over until the machine has had the old disk.
    stopOn("Give", {-1, 0, 0});
    EXPECT_EQ(Carried(OldTireDisk), 0);
    stopOn("Take", {0, 0, -1});
    EXPECT_EQ(Carried(TireDisk), 1);
}

TEST_F(Production, NoPlayerReachesBothSidesOfAStationAtOnce) {
    // Else it would take back what it has just put down, or put back what it has just taken. What a player reaches is a
    // ball 2 across either way of a point ahead of it, so no two points it reaches are more than this apart.
    constexpr float playerReach = 4;
    // The second name is the child under which the station keeps its Give and Take sides.
    for (const auto& [station, sides] :
         {std::pair{"converter", "Works"}, std::pair{"parts_painter", "Works"}, std::pair{"stand", "Shelf"}}) {
        SCOPED_TRACE(station);
        Boot(fmt::format(R"([{{ "name": "Station", "use": "stations/{}", "position": [14, 0, 0] }}])", station));
        const auto bounds = [&](std::string_view side) {
            return Object(fmt::format("Station/{}/{}/Reach", sides, side))
                .GetComponent<engine::BoxCollider>()
                ->GetBounds();
        };
        const engine::Bounds give = bounds("Give");
        const engine::Bounds take = bounds("Take");
        // On each axis one difference is positive if the boxes are apart, whichever comes first,
        // and overlap becomes 0. For x from 0 to 1 against 6 to 8 that is max(-8, 5) = 5. Height
        // is then dropped, so the gap counts on the ground alone.
        const engine::Vec3 gap = glm::max(glm::max(give.Min() - take.Max(), take.Min() - give.Max()), engine::Zero);
        EXPECT_GT(engine::Length(gap * engine::Vec3{1, 0, 1}), playerReach);
    }
}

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
        // The result side stays off while the machine works. The player goes on standing at Give
        // with a second input, which has to stay in the stack.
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
    // The second round shows that an unready part is accepted again after painting; the same
    // object has to come back, still unready.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(painter.Add(part));
        Wait(3);
        ASSERT_EQ(painter.Take(), part);
        EXPECT_FALSE(part->Ready());
    }
    part->SetReady(true);
    EXPECT_FALSE(painter.Add(part));
    // Nor one painted earlier than the last: from the top of a tuner's hands it would come back painted over and over,
    // while the part that wants the paint lies under it.
    const auto other = Make("tuned_spoiler");
    other->SetReady(true);
    EXPECT_FALSE(painter.Add(other));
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
    // With 5 scrap, two batches run and 5 % 2 = 1 stays in the furnace.
    EXPECT_EQ(Get<ResourceRefinery>("Furnace").Count(), scrap % 2);
    Do("walk " + PathOf("Cash"));
    Wait(3);
    // The division comes first and drops the odd piece: 5 scrap pay 5 / 2 * 30 = 60, not 75.
    EXPECT_EQ(Money(), scrap / 2 * 30);
}

TEST_F(Production, TheBenchTakesOnlyWhatAStageNeedsAndPassesAnEmptyStage) {
    Boot(R"([{ "name": "Bench", "use": "stations/bench", "position": [0, 0, 14], "with": { "stages": [
        { "requirements": { "resources": [{ "resourceData": "resources/blocks", "amount": 2 }] } }, {},
        { "requirements": { "resources": [{ "resourceData": "resources/covers" }] } }] } }])");
    auto& bench = Get<ResourceCraftingStation>("Bench");
    // The cover goes in under the blocks, so the last stage has to reach it beneath the one block
    // that is left over: 3 - 2 = 1.
    Give("covers");
    Give("blocks", 3);
    Visit("Bench/Feed", 3);
    EXPECT_EQ(Carried(Blocks), 1);
    EXPECT_TRUE(bench.Progress()->Completed());

    Visit("Bench/Output/Take", 1);
    EXPECT_EQ(Carried(Engine), 1);
    // Taking the finished piece sets the bench back to its first stage, ready for another round.
    EXPECT_EQ(bench.Progress()->Stage(), 0);
    EXPECT_TRUE(bench.InteractionAvailable());
}

TEST_F(Production, AnOldStorageKeepsItsCapacityAndItsCooldown) {
    Boot(R"([{ "name": "Old", "components": { "ResourceStorageOld": {
        "capacity": 2, "allowedResources": ["resources/tire"], "holder": ".", "rowPositions": ["."] } } }])");
    auto& storage = Get<ResourceStorageOld>("Old");
    EXPECT_FALSE(storage.Deposit(Make("oil")));
    for (const bool accepted : {true, true, false}) EXPECT_EQ(storage.Deposit(Make("tire")), accepted);
    // One tire is left after the first withdrawal, so the second is refused by the cooldown and
    // not for want of stock; 0.3 seconds are enough to end it. Deposits in a row aren't held up.
    EXPECT_TRUE(storage.Withdraw());
    EXPECT_FALSE(storage.Withdraw());
    Wait(0.3);
    EXPECT_TRUE(storage.Withdraw());
}

}  // namespace
