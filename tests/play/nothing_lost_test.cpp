#include <fmt/format.h>

#include "cars/jobs/car_sequence_interactable.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "drive/play/walker.h"
#include "engine/data/content.h"
#include "engine/scene/scenes.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/construction/construction.h"
#include "world/items/resource_pickup.h"

namespace {

using engine::Ref;
using engine::Vec3;

/// Goods taken from a store, and what they are carried to.
struct Errand {
    int levelIndex;
    std::string from;  ///< The store's object, from the level.
    std::string to;    ///< A bay, whose parked car is visited part by part, or a station that is walked up to.
    /// For a machine, which makes nothing without its input: what the player is handed there in place of its output.
    std::string handed = "";
};

void PrintTo(const Errand& errand, std::ostream* out) {
    *out << "garage " << errand.levelIndex + 1 << ": " << errand.from << " to " << errand.to;
}

/// Every store that refills itself, and each place that its goods are for.
const Errand errands[] = {
    {0, "Zone1/TyreHall/TyreRack", "Zone1/TyreHall/Bay1"},
    {0, "Zone1/TyreHall/TyreRack", "Zone1/TyreHall/Bay2"},
    {0, "Zone2/OilHall/OilHallOpen/OilRack", "Zone2/OilHall/OilHallOpen/Bay3"},
    {0, "Zone2/OilHall/OilHallOpen/OilRack", "Zone2/OilHall/Bay4"},
    {1, "Zone1/Studio/SprayRack", "Zone1/Studio/Booth1"},
    {1, "Zone1/Studio/SprayRack", "Zone1/Studio/Booth2"},
    {1, "Zone3/PartsShop/PartsShopOpen/SpareBatteries", "Zone3/PartsShop/PartsShopOpen/Charger"},
    {1, "Zone3/PartsShop/RimWorks/RustyRims", "Zone3/PartsShop/RimWorks/Press"},
    {2, "Zone1/BodyShop/SpoilerTable", "Zone1/BodyShop/SpoilerPainter", "tuned_spoiler"},
    {2, "Zone1/BodyShop/SpoilerPainter", "Zone1/BodyShop/SpoilerLine/Lift1", "tuned_spoiler"},
    {2, "Zone1/BodyShop/BumperLine/BumperTable", "Zone1/BodyShop/BumperLine/BumperPainter", "tuned_front_bumper"},
    {2, "Zone1/BodyShop/BumperLine/BumperPainter", "Zone1/BodyShop/BumperLine/Lift2", "tuned_front_bumper"},
    {2, "Zone2/EngineShop/EngineShopOpen/Blocks", "Zone2/EngineShop/EngineShopOpen/EngineBench"},
    {2, "Zone2/EngineShop/EngineShopOpen/Gears", "Zone2/EngineShop/EngineShopOpen/EngineBench"},
    {2, "Zone2/EngineShop/EngineShopOpen/Covers", "Zone2/EngineShop/EngineShopOpen/EngineBench"},
    {2, "Zone2/EngineShop/ExhaustLine/Exhausts", "Zone2/EngineShop/ExhaustLine/Lift4"},
    {2, "Zone3/PitLane/PitLaneOpen/Slicks", "Zone3/PitLane/PitLaneOpen/Lift5"},
    {2, "Zone3/PitLane/FuelLine/Fuel", "Zone3/PitLane/FuelLine/Lift6"},
};

/// A garage that has been built whole, and a player who fetches from a store and walks as a thumb does.
class NothingLost : public WorldTest, public testing::WithParamInterface<Errand> {
protected:
    NothingLost() {
        UseShippedGarages();
        SetRemoteConfig(R"({"ad_config": {"test_ads": true}})");
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam().levelIndex));
        Boot();
        // Each purchase may open others, and a returning player finds them all built without a camera flight.
        for (bool bought = true; bought;) {
            bought = false;
            for (const Ref<Construction>& construction : engine::FindAll<Construction>(engine::Inactive::Include)) {
                if (construction->Completed()) continue;
                construction->CompleteConstruction();
                bought = true;
            }
        }
        Wait(1);
        QuitAndBoot();
    }

    /// Where the goods go: each part of the bay's car once it has parked, or the station.
    std::vector<Vec3> Destinations() {
        std::vector<Vec3> places;
        engine::SceneObject& to = Object(GetParam().to);
        if (const auto bay = to.GetComponent<Pitstop>()) {
            EXPECT_TRUE(Game().WaitUntil([&] { return bay->Order() && bay->PitStopCar(); }, 60));
            if (!bay->PitStopCar()) return places;
            const engine::SceneObject& car = bay->PitStopCar()->Object();
            for (const auto& part : car.GetComponentsInChildren<CarSequenceInteractable>()) {
                places.push_back(part->NavPoint()->Destination());
            }
            // Where one stands at each wheel, whichever the car wants changed.
            constexpr float Beside = 5.95f;
            constexpr float Axle = 3.85f;
            for (const float side : {-Beside, Beside}) {
                for (const float axle : {-Axle, Axle}) {
                    places.push_back(car.Position() + car.Right() * side + car.Forward() * axle);
                }
            }
        } else {
            places.push_back(to.Position());
        }
        return places;
    }

    /// Notes the goods that the player has been given, and fails on any that has left its stack for the floor or a bin
    /// rather than for the place it was carried to.
    bool Watch() {
        const PawnStackInventory& stack = *ThePlayer().Inventory();
        for (const auto& item : stack.Items()) {
            if (item->Type() == kind && std::ranges::count(taken, item) == 0) taken.push_back(item);
        }
        for (const Item& item : taken) {
            const bool carried = std::ranges::count(stack.Items(), item) > 0;
            if (item && !carried && !item->Object().Parent()) {
                const Vec3 at = Walker::PlayerPosition();
                ADD_FAILURE() << fmt::format("a new {} went astray with the player at {:.1f}, {:.1f}",
                                             item->Object().Name(), at.x, at.z);
                return true;
            }
        }
        std::erase_if(taken, [&](const Item& item) { return !item || std::ranges::count(stack.Items(), item) == 0; });
        return false;
    }

    ResourceType kind = ResourceType::None;
    std::vector<Item> taken;
};

TEST_P(NothingLost, BetweenAStoreAndWhereItsGoodsGo) {
    engine::SceneObject& from = Object(GetParam().from);
    const auto store = from.GetComponentInChildren<ResourceHolder>();
    ASSERT_TRUE(store && from.IsActive());
    const std::string& handed = GetParam().handed;
    kind = handed.empty() ? store->AllowedResources().at(0)->Type()
                          : engine::Content::Load<ResourceData>("resources/" + handed)->Type();
    const PawnStackInventory& stack = *ThePlayer().Inventory();
    const auto holds = [&] { return std::ranges::count(stack.Items(), kind, &ResourcePickup::Type); };

    Walker thumb(Game(), Aim::Loose);
    const std::vector<Vec3> destinations = Destinations();
    ASSERT_FALSE(destinations.empty());
    // A person takes from anywhere along a store's front, and waits there for the stack to fill. The front runs through
    // where workers stand to take, and not through the store's middle, whose end may lie nearer the far side of a wall.
    const auto stand = store->Object().GetComponent<NavMesh::NavPoint>();
    const Vec3 front = stand ? stand->Destination() : from.Position();
    constexpr float Along[] = {-4, 0, 4};
    int carried = 0;
    for (const float along : Along) {
        for (const Vec3& destination : destinations) {
            EXPECT_TRUE(thumb.WalkTo(front + from.Right() * along, 20, [&] { return Watch(); }));
            if (!handed.empty() && stack.IsEmpty()) Give(ThePlayer(), {handed, handed});
            // Workers take from it too.
            for (double waited = 0; waited < 2 || (waited < 8 && holds() == 0); waited += 0.1) {
                if (Watch()) return;
                Wait(0.1);
            }
            if (holds() == 0) continue;
            ++carried;
            thumb.WalkTo(destination, 20, [&] { return Watch(); });
            for (double waited = 0; waited < 1; waited += 0.1) {
                if (Watch()) return;
                Wait(0.1);
            }
        }
    }
    EXPECT_GT(carried, 0) << "nothing was taken from " << GetParam().from;
}

INSTANTIATE_TEST_SUITE_P(, NothingLost, testing::ValuesIn(errands), [](const auto& info) {
    return fmt::format("{}_{}", info.index, info.param.to.substr(info.param.to.rfind('/') + 1));
});

}  // namespace
