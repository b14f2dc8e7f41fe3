#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "support/game_test.h"
#include "world/items/resource_pickup.h"

namespace {

/// A shipped garage (0 is the first), played by the autoplayer with its staff at work. GARAGE_SEED tries another seed.
class LongStaffedShop : public GameTest, public testing::WithParamInterface<int> {
protected:
    LongStaffedShop() {
        UseShippedGarages();
        settings.app.seed = 4242;
        if (const char* seed = std::getenv("GARAGE_SEED")) settings.app.seed = std::stoull(seed);
        if (GetParam() > 0)
            WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
        Boot();
    }
};

// Workers once dropped beside the bin the new goods that it refused them.
TEST_P(LongStaffedShop, KeepsItsFloorsClearForTwoHours) {
    constexpr double TwoHours = 2 * 60 * 60;
    Do(fmt::format("autoplay {} on", TwoHours));
    // Money that a full stack refused is lost by design; goods are not.
    std::vector<std::string> loose;
    for (const auto& item : engine::FindAll<ResourcePickup>()) {
        if (item->Loose() && item->Type() != ResourceType::Money) {
            const engine::Vec3 at = item->Object().Position();
            loose.push_back(fmt::format("{} at {:.1f}, {:.1f}", item->Object().Name(), at.x, at.z));
        }
    }
    EXPECT_THAT(loose, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LongStaffedShop, testing::Values(0, 1, 2));

}  // namespace
