/*
 * Checks how a level sets up its elements, finds points and constructions by zone, announces who
 * enters a zone and takes its remote balance. Tests write scenes as JSON, boot the game with them
 * and then look objects up by the names given there. Remote configuration and content have to be
 * provided before Boot, since the level takes them in while it loads. Probe is a level element
 * made for these tests, and its shared list records the order of set-up.
 */
#include "state/level/level.h"

#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/config/asset_manager.h"
#include "state/events.h"
#include "state/level/level_element.h"
#include "state/level/level_manager.h"
#include "support/game_test.h"
#include "world/construction/construction.h"
#include "world/resources/resource_data.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes when it is set up. One named "Broken" throws.
class Probe : public LevelElement, public ISavableElement {
public:
    static void Describe(engine::Type<Probe>& type) {
        type.Base<LevelElement>().Field("elementIndex", &Probe::elementIndex);
    }
    SaveList SavedIn() const override { return SaveList::Cooks; }
    void Initialize(Levels::Level& level, engine::Callback<> onInitialized) override {
        // The base is set up first even for the broken probe, so the exception comes from an
        // element that is already partly initialized.
        LevelElement::Initialize(level, onInitialized);
        if (Object().Name() == "Broken") throw std::runtime_error("a broken probe");
        // The name is noted if the player exists by now. An element set up before the player would
        // be absent from the list, and the comparison would fail.
        if (PlayerManager::I()->PlayerInstance()) order->push_back(Object().Name());
    }

    // Static, so that all probes write to one list and the order among them can be compared.
    static inline engine::PerRun<std::vector<std::string>> order;
};

class TheLevel : public GameTest {
protected:
    TheLevel() {
        // Registers Probe through the prepare hook, so the type is known by the time a scene that
        // names it is loaded.
        settings.prepare = [] { engine::TypeRegistry::Shared().Add<Probe>(); };
    }
    static Levels::Level& Level() { return *Levels::LevelManager::I()->CurrentLevel(); }
};

TEST_F(TheLevel, SetsUpItsListedElementsFirstAndOutlivesABrokenOne) {
    // C is the last child but is listed as preloaded, so it comes first. A is inactive and is set
    // up all the same, and the exception from Broken doesn't keep B from its turn. A and C share
    // index 1, which is reported as a problem without stopping either.
    Provide("scenes/garage_1", R"({ "objects": [{ "use": "levels/skeleton", "name": "Garage",
        "with": { "data": "levels/garages#garage_1" },
        "children": [{ "name": "Level", "components": { "Level": { "preloadedLevelElements": ["C"] } }, "children": [
            { "name": "A", "components": { "Probe": { "elementIndex": 1 } }, "active": false },
            { "name": "Broken", "components": { "Probe": { "elementIndex": 2 } } },
            { "name": "B", "components": { "Probe": { "elementIndex": 3 } } },
            { "name": "C", "components": { "Probe": { "elementIndex": 1 } } }] }] }] })");
    Boot();

    EXPECT_THAT(*Probe::order, ElementsAre("C", "A", "B"));
    EXPECT_EQ(log.Take("a broken probe"), 1);
    EXPECT_THAT(Level().GetType().Problems(&Level()), ElementsAre(HasSubstr("share the elementIndex 1")));
}

TEST_F(TheLevel, FindsPointsByZoneAndKind) {
    // Bin2 comes first and is a trash point as well, so a search that ignored the zone would
    // return it. Bin1 is inactive and must still be found.
    Boot(R"([
        { "name": "Bin2", "components": { "NavPoint": { "zone": "Zone2", "pointType": "Trash" } } },
        { "name": "Rack", "components": { "NavPoint": { "zone": "Zone1", "pointType": "ResourceStorage" } } },
        { "name": "Bin1", "active": false, "components": { "NavPoint": { "zone": "Zone1", "pointType": "Trash" } } }])");

    EXPECT_EQ(Level().GetAllNavPointsByZoneType(ZoneType::Zone1).size(), 2u);
    EXPECT_EQ(Level().GetZoneTrashPoint(ZoneType::Zone1)->Object().Name(), "Bin1");
    EXPECT_EQ(Level().GetAllZoneResourceStorages(ZoneType::Zone1).at(0)->Object().Name(), "Rack");
    // A zone without a trash point gives an empty result, so callers have to test it before use.
    EXPECT_FALSE(Level().GetZoneTrashPoint(ZoneType::Junkyard));
    EXPECT_THAT(Level().GetConstructionsByZoneType(ZoneType::Zone1), testing::IsEmpty());
}

TEST_F(TheLevel, DebugCompletionBuildsWhatIsVisibleOrEverything) {
    Boot(R"([{ "name": "Zone1", "use": "levels/zone", "children": [
        { "name": "Near", "use": "stations/construction", "position": [20, 0, 0], "with": { "index": 1 } },
        { "name": "Far", "use": "stations/construction", "position": [40, 0, 0], "with": { "index": 2 }, "active": false }] }])");
    const auto built = [this] {
        Game().Ready();
        return std::pair(Get<Construction>("Zone1/Near").Completed(), Get<Construction>("Zone1/Far").Completed());
    };
    // Far is inactive and isn't counted here. CompleteVisible passes over it too, while
    // CompleteAll builds it.
    EXPECT_EQ(Level().GetConstructionsByZoneType(ZoneType::Zone1).size(), 1u);

    Level().CompleteVisible();
    EXPECT_EQ(built(), std::pair(true, false));
    Level().CompleteAll();
    EXPECT_EQ(built(), std::pair(true, true));
}

TEST_F(TheLevel, AZoneAnnouncesThePlayerAsAPawnAndThenAsThePlayer) {
    Boot(
        R"([{ "name": "Yard", "use": "levels/zone", "position": [0, 0, 30], "with": { "zone": "Junkyard", "size": [20, 10, 20] } }])");
    std::vector<std::string> heard;
    // The listener copies the text, because the parameter is gone by the time an event arrives;
    // heard is captured by reference and outlives the calls.
    const auto note = [&heard](std::string what) {
        return
            [&heard, what](ZoneType zone, const auto&) { heard.push_back(what + std::string(engine::NameOf(zone))); };
    };
    Events::Game().OnPawnEnterZone.Add(engine::Owner::Run(), note("pawn enters "));
    Events::Game().OnPlayerEnterZone.Add(engine::Owner::Run(), note("player enters "));
    Events::Game().OnPlayerExitZone.Add(engine::Owner::Run(), note("player leaves "));

    // The zone is moved instead of the player: at z 0 it lies over the player, at 30 it is away
    // again. On entry the pawn event has to come before the player event.
    for (const float z : {0.f, 30.f}) {
        Object("Yard").SetPosition({0, 0, z});
        Wait(0.1);
    }
    EXPECT_THAT(heard, ElementsAre("pawn enters Junkyard", "player enters Junkyard", "player leaves Junkyard"));
}

TEST_F(TheLevel, TakesItsOwnRemoteBalanceAndSkipsEntriesThatMakeNoSense) {
    // Level keys are matched with their case, and the first match wins. Index 9 stands under
    // "garage1" and in the second "Garage1" entry, so it isn't found in either way. Within an
    // entry the first record for an index wins too: index 1 keeps its stage 1, not the later 7.
    SetRemoteConfig(R"({"game_config": {
        "constructionRequirements": {"constructionRequirements": [
            {"k": "garage1", "d": [{"i": 9}]},
            {"k": "Garage1", "d": [
                {"i": 1, "u": 1, "s": [" Money , 150;2,4", "Money,abc"]},
                {"i": 2, "s": ["Money,5;Gold,1"]}, {"i": 3, "s": ["Money,5", "Money"]}, {"i": 4, "s": [""]},
                {"i": 5, "s": ["47,1"]}, {"i": 1, "u": 7}]},
            {"k": "Garage1", "d": [{"i": 9}]}]},
        "levelResourceBalance": {"levelResourceBalance": [{"k": "Garage1", "d": [{"r": "tire", "m": 1}, {"r": "Tire", "m": 12}]}]},
        "resourceStorageOverride": {"resourceStorageOverrides": [{"k": "Garage1", "d": [{"o": "Rack", "a": 0.5, "s": 2}]}]}}})");
    Boot();
    const LevelOverrides& overrides = Level().Overrides();

    const ConstructionOverride* first = overrides.GetConstructionOverrideByElementId(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->initialUnlockStage, 1);
    std::string price;
    for (const ResourceCollection& stage : first->buildRequirements) {
        for (const auto& [data, amount] : stage.resources)
            price += fmt::format("{} {} ", amount, engine::NameOf(data->Type()));
        price += "| ";
    }
    // Each string in "s" is one stage; semicolons part its resources, and a comma parts the
    // resource from its amount. Spaces are trimmed, and a resource may be given by number, so
    // "2,4" becomes 4 Tire. The amount "abc" counts as 0.
    EXPECT_EQ(price, "150 Money 4 Tire | 0 Money | ");
    // Record 2 names the unknown Gold, 3 has a stage without an amount, 4 an empty stage, and 5 a
    // number with no resource behind it. One bad part drops the whole record, even next to a good
    // "Money,5".
    for (const int skipped : {2, 3, 4, 5, 9})
        EXPECT_FALSE(overrides.GetConstructionOverrideByElementId(skipped)) << skipped;

    // The lower-case "tire" with 1 matches no resource, so the 12 from the second entry is in
    // force.
    EXPECT_EQ(overrides.GetResourceOverrideByType(ResourceType::Tire)->moneyValue, 12);
    EXPECT_EQ(overrides.GetResourceStorageOverrideByObjectName("Rack")->spawnInterval, 2);
    EXPECT_FALSE(overrides.GetResourceStorageOverrideByObjectName("rack"));
}

TEST_F(TheLevel, TheRemoteSequenceReplacesOnlyTheLevelWhoseNumberItCarries) {
    // Keys and values are paired by position. The entry for "b" carries levelIndex 1, so it
    // replaces the second level and leaves the first alone.
    Provide("levels/progression", R"({ "$type": "LevelProgressionData",
        "levelDatas": ["levels/garages#garage_1", "levels/garages#garage_2"],
        "alternativeLevels": { "keys": ["b"], "values": [{ "levelIndex": 1, "sceneIndex": "Level3" }] } })");
    SetRemoteConfig(R"({"game_config": {"levelSequenceIndex": "b"}})");
    Boot();
    EXPECT_EQ(engine::Scenes::Active().Name(), "scenes/garage_1");

    Levels::LevelManager::I()->UnlockNextLevel(true);
    Game().Ready();
    // The regular second level is garage_2; the replacement's sceneIndex Level3 leads to garage_3
    // instead.
    EXPECT_EQ(engine::Scenes::Active().Name(), "scenes/garage_3");
}

}  // namespace
