/*
 * Boots small levels written as JSON and checks how holders accept, hand out, lay out, upgrade and
 * save items. The fixture builds one station whose holder type and fields the test supplies, and
 * Holder() looks the component up again at each call, so it also works after a reboot. A bare
 * Boot() loads the same level again, which is how the saving tests see what the file brought back.
 */
#include "engine/physics/collider.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/holders/holder_upgrade.h"
#include "world/holders/resource_storage_interactable.h"
#include "world/holders/saveable_holders.h"
#include "world/spawning/resource_spawner.h"
#include "world/spawning/spawn_effects.h"

using testing::HasSubstr;

namespace {

class Holders : public WorldTest {
protected:
    /// A holder of that type at (30, 0, 0) named "Holder", with three rows 2 apart and layers 0.5 high.
    void BootHolder(std::string_view type, std::string_view fields, std::string_view moreComponents = "") {
        // The fields follow a comma inside the component, so they can't be empty; moreComponents
        // comes after its closing brace and has to bring its own leading comma. Rows A, B and C
        // end up at x = 30, 32 and 34, and Extra at 28 is no row until an upgrade adds it.
        Boot(fmt::format(R"([{{ "name": "Station", "position": [30, 0, 0], "children": [{{ "name": "Holder",
            "components": {{ "{}": {{ "allowedResources": ["resources/tire", "resources/money"], "holder": ".",
                                      "rowPositions": ["A", "B", "C"], "rowOffset": [0, 0.5, 0], {} }} {} }},
            "children": [{{ "name": "A" }}, {{ "name": "B", "position": [2, 0, 0] }},
                         {{ "name": "C", "position": [4, 0, 0], "rotation": [0, 90, 0] }},
                         {{ "name": "Extra", "position": [-2, 0, 0] }}] }}] }}])",
                         type, fields, moreComponents));
    }

    template <class T = ResourceHolder>
    T& Holder() {
        return Get<T>("Station");
    }

    static bool IsAt(const Item& item, engine::Vec3 position) {
        return engine::Distance(item->Object().Position(), position) < 0.001f;
    }
};

TEST_F(Holders, ForcePassesAForeignKindButNotAFullHolder) {
    BootHolder("ResourceStorage", R"("capacity": 2)");
    EXPECT_FALSE(Holder().Add(MakeItem("oil")));
    EXPECT_TRUE(Holder().Add(MakeItem("oil"), true));
    EXPECT_TRUE(Holder().Add(MakeItem("tire")));
    EXPECT_FALSE(Holder().Add(MakeItem("tire"), true));

    // The forced oil isn't handed out by kind, yet it fills a place: 2 - 1 = 1 is free.
    EXPECT_FALSE(Holder().Take(ResourceType::Oil));
    EXPECT_TRUE(Holder().Take(ResourceType::Tire));
    EXPECT_EQ(Holder().FreeSpaceLeft(), 1);
}

TEST_F(Holders, TakesSkipLockedItemsAndWaitOutTheAccessCooldown) {
    BootHolder("ResourceStacker", R"("accessCooldown": 0.5)");
    const std::vector items{MakeItem("tire"), MakeItem("tire"), MakeItem("tire")};
    for (const Item& item : items) Holder().Add(item);
    items[2]->SetLocked(true);

    // The newest item is locked, so the one below it comes out. That starts the 0.5 second
    // cooldown, which turns away a direct Pickup as well as another Take().
    EXPECT_EQ(Holder().Take(), items[1]);
    Wait(0.2);
    EXPECT_FALSE(Holder().Take());
    EXPECT_FALSE(items[0]->Pickup(ThePlayer(), false));
    Wait(0.4);
    EXPECT_FALSE(Holder().Take(items[2]));
    EXPECT_TRUE(items[0]->Pickup(ThePlayer(), false));
    EXPECT_EQ(Holder().Count(), 1);
}

TEST_F(Holders, AnUpgradeAppliesOnceAndAddsItsRows) {
    constexpr const char* upgrade = R"(, "ResourceHolderUpgrade": { "resourceHolder": ".", "upgrade": { "capacity": {
        "capacity": { "type": "Multiply", "value": 1.5 }, "rowTransformInsertAt": "Front", "rowTransforms": ["Extra"] } } })";
    SetRemoteConfig(R"({ "game_config": { "upgrades_constructions_enabled": true } })");
    BootHolder("ResourceStorage", R"("capacity": 5)", upgrade);
    // The second call must change nothing: 5 * 1.5 = 7.5 is held as 7, and multiplying again would
    // pass 10. Extra becomes the first row, so the next position is 30 - 2 = 28.
    Holder<ResourceHolderUpgrade>().Upgrade(true);
    Holder<ResourceHolderUpgrade>().Upgrade(true);
    EXPECT_EQ(Holder().FreeSpaceLeft(), 7);
    EXPECT_EQ(Holder<ResourceStorage>().GetNextPosition(), engine::Vec3(28, 0, 0));
    EXPECT_EQ(AnalyticsEvents("resource_holder_upgrade").size(), 1);

    SetRemoteConfig(R"({ "game_config": { "upgrades_constructions_enabled": false } })");
    Boot();
    Holder<ResourceHolderUpgrade>().Upgrade(true);
    EXPECT_EQ(Holder().FreeSpaceLeft(), 5);
}

TEST_F(Holders, TheRemoteBalanceFindsARackByItsName) {
    SetRemoteConfig(R"({ "game_config": { "resourceStorageOverride": { "resourceStorageOverrides": [
        { "k": "Garage1", "d": [{ "o": "Fast", "a": 5, "s": 0.1 }] }] } } })");
    Boot(R"([{ "name": "Fast", "use": "stations/rack", "position": [30, 0, 0], "with": { "interval": 2 } },
             { "name": "Slow", "use": "stations/rack", "position": [50, 0, 0], "with": { "interval": 2 } }])");
    // At an interval of 2, Slow can gain two items in 4.5 seconds, or three if one comes at once.
    Wait(4.5);
    EXPECT_TRUE(Get<ResourceHolder>("Fast").IsFull());
    EXPECT_LE(Get<ResourceHolder>("Slow").Count(), 3);
    EXPECT_TRUE(Get<ResourceHolder>("Fast").Take());
    EXPECT_FALSE(Get<ResourceHolder>("Fast").CanTake());
}

TEST_F(Holders, AStackerLaysArrivalsOutTogetherRowByRow) {
    BootHolder("ResourceStacker", R"("delayAddStacker": 2)");
    std::vector<Item> items;
    // The adds run from 0 to 1.4 seconds. The first check comes at 1.8, short of the delay of 2;
    // at 2.3 even the late items are in place, so the delay counts from the first add and later
    // ones don't restart it.
    for (int i = 0; i < 8; ++i) {
        Holder().Add(items.emplace_back(MakeItem("tire")));
        Wait(0.2);
    }
    Holder().Take();
    Wait(0.2);
    EXPECT_TRUE(IsAt(items[0], FarAway));

    Wait(0.5);
    // Index i goes to row i % 3 on layer i / 3: item 4 is in row B on layer 1, item 6 in row A on
    // layer 2. Once item 0 is taken, item 6 moves to index 5, row C on layer 1.
    EXPECT_TRUE(IsAt(items[4], {32, 0.5f, 0}));
    EXPECT_TRUE(IsAt(items[6], {30, 1, 0}));

    Holder().Take(items[0]);
    Wait(0.2);
    EXPECT_TRUE(IsAt(items[6], {34, 0.5f, 0}));
}

TEST_F(Holders, ALocalRowOffsetTurnsWithItsRow) {
    Boot(R"([{ "name": "Station", "position": [30, 0, 0], "rotation": [0, 90, 0], "components": { "ResourceStacker": {
               "holder": ".", "rowPositions": ["."], "rowOffset": [1, 0, 0], "localRowOffset": true } } }])");
    // Index 2 lies two offsets along, (2, 0, 0) in the row's frame, which the quarter turn about y
    // carries to (0, 0, -2).
    EXPECT_LT(engine::Distance(Holder<ResourceStacker>().GetIndexPosition(2), {30, 0, -2}), 0.001);
}

TEST_F(Holders, AnItemCanBeCollectedWheneverARelayBreaksItsEntranceOff) {
    const std::vector<std::string> effects{
        R"(, "ResourceElasticPopEffect": { "origin": ".", "data": {} })",
        R"(, "ResourceExplodeEffect": { "origin": ".", "data": { "kinematicAfter": true } })"};
    const std::vector<std::pair<std::string, bool>> relays{
        {R"("delayAddStacker": 0)", false},
        {R"("delayAddStacker": 0)", true},
        {R"("delayAddStacker": 0, "delayIntervalRefreshResources": 0.05)", false}};
    for (const auto& effect : effects) {
        for (const auto& [fields, force] : relays) {
            SCOPED_TRACE(effect + fields + (force ? " forced" : ""));
            BootHolder("ResourceStacker", fields, effect);
            const Item note = MakeItem("money");
            const Item unpaid = MakeItem("money");
            for (const Item& item : {note, unpaid}) {
                Holder().Add(item);
                Holder<ResourceSpawnEffect>().Trigger(*item);
            }
            // One item is locked so that the holder has something it must keep while the other is
            // collected.
            unpaid->SetLocked(true);
            Wait(0.3);
            Holder().OnRefresh(force);
            Wait(1);

            PutPlayer({30, 0, -2});
            Wait(1);
            EXPECT_FALSE(note);
            EXPECT_THAT(Holder().GetStoredItems(), testing::ElementsAre(unpaid));
        }
    }
}

TEST_F(Holders, AZoneServesOnlyItsKindsOfPawn) {
    Boot(
        R"([{ "name": "Station", "use": "stations/storage", "position": [30, 0, 0], "with": { "takers": ["Worker"] } }])");
    Holder().Add(MakeItem("tire"));
    Holder<ResourceStorageInteractable>().OnInteractionStay(ThePlayer());
    EXPECT_EQ(Holder().Count(), 1);
    Holder<ResourceStorageInteractable>().OnInteractionStay(MakeWorker());
    EXPECT_EQ(Holder().Count(), 0);
}

TEST_F(Holders, ASavedStackGroupsItsItemsAndComesBackInPlace) {
    BootHolder("SaveableResourceStacker", R"("elementIndex": 4)");
    // Notes of equal worth share a group: 4, 2, 4 is written as two of 4 and one of 2, and comes
    // back as 2 * 4 + 2 = 10.
    for (const int value : {4, 2, 4}) Holder().Add(MakeItem("money", value));
    Wait(2.1);
    const std::string record = R"({"i":4,"sR":[{"t":3,"a":2,"rV":4},{"t":3,"a":1,"rV":2}]})";
    EXPECT_THAT(ReadFile("Levels/Level_0.json"), HasSubstr(record));

    Boot();
    EXPECT_EQ(WorthOf(Holder()), 10);
    EXPECT_TRUE(IsAt(Holder().GetLastItem(), {34, 0, 0}));
}

TEST_F(Holders, AStackThatHasJustChangedSurvivesEveryWayOfLeaving) {
    BootHolder("SaveableResourceStacker", R"("elementIndex": 4)");
    const std::vector<std::function<void()>> ways{[&] { Quit(); }, [&] { Do("pause"); }, [&] { Saves().Save(); }};
    int expected = 0;
    for (const auto& leave : ways) {
        // Each round gains 1, since the 10 is taken off again. Nothing waits before leaving, so a
        // change not yet written would show as a wrong total after the reboot.
        for (const int value : {1, 10}) Holder().Add(MakeItem("money", value));
        Holder().Take();
        leave();
        Boot();
        EXPECT_EQ(WorthOf(Holder()), ++expected);
    }
}

TEST_F(Holders, ASavedStorageRestoresAllOfItsRecordWithoutWritingOverIt) {
    BootHolder("SaveableResourceStorage", R"("elementIndex": 4, "capacity": 6)");
    for (const char* kind : {"tire", "money", "tire"}) Holder().Add(MakeItem(kind));
    Holder().Add(MakeItem("oil"), true);
    // Kept from before the reboot, to show that restoring the items leaves the record as it was.
    const std::string file = ReadFile("Levels/Level_0.json");

    Boot();
    EXPECT_EQ(ReadFile("Levels/Level_0.json"), file);
    EXPECT_EQ(Holder().GetResourcesByType(ResourceType::Tire).size(), 2);
    EXPECT_EQ(Holder().Count(), 3);
}

}  // namespace
