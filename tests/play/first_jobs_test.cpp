#include <set>

#include <fmt/ranges.h>

#include "cars/jobs/car_pit_stop_sequence.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/enum_names.h"
#include "engine/data/type.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "state/save/game_data_manager.h"
#include "support/game_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/indicators/off_screen_target_ui.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/holders/resource_holder.h"
#include "world/resources/resource_data.h"
#include "world/spawning/resource_spawner.h"

namespace {

constexpr double SampleSeconds = 0.5;

/// A kind of job is what the car asks for: old tyres, oil, an engine. A car whose jobs need nobody asks the player
/// for nothing.
std::set<std::string> KindsOf(const CarPitStop& car) {
    std::set<std::string> kinds;
    const auto jobs = car.Object().GetComponentsInChildren<CarPitStopSequence>(engine::Inactive::Include);
    if (std::ranges::all_of(jobs,
                            [](const auto& job) { return job->GetType().Name() == "CarGenericAutomaticTimeSequence"; }))
        return kinds;
    for (const CarPitStopStage& stage : car.PitStopStages()) {
        for (const ResourceRequirement& wanted : stage.requirements.resources)
            kinds.emplace(engine::NameOf(wanted.resourceData->Type()));
    }
    return kinds;
}

bool InView(engine::Vec3 place) {
    const engine::Vec3 pixel = engine::Camera::Main()->WorldToScreenPoint(place);
    const engine::Vec2 screen = engine::Screen::Size();
    return pixel.x > 0 && pixel.x < screen.x && pixel.y > 0 && pixel.y < screen.y;
}

/// A tutorial arrow on screen, or an arrow at the screen's edge that points at one.
bool SomethingToFollow() {
    for (const auto& renderer : engine::FindAll<engine::MeshRenderer>()) {
        const engine::SceneObject& arrow = renderer->Object();
        const engine::Ref<engine::SceneObject> facing = arrow.Parent();
        if (arrow.Name() != "Arrow" || !facing || facing->Name() != "Facing") continue;
        // It bobs up from where it rests, and the edge points at where it rests.
        if (InView(arrow.Position()) || InView(facing->Position())) return true;
    }
    return std::ranges::any_of(engine::FindAll<OffScreenTargets::OffScreenTargetIndicator>(), [](const auto& edge) {
        const auto target = edge->Target();
        return target && target->Object().Name() == "Facing" && !InView(target->Position());
    });
}

int Money() {
    auto& profile = GameDataManager::I()->Profile();
    return profile.ContainsResourceByType(ResourceType::Money)
               ? profile.GetResourceSaveByType(ResourceType::Money).amount
               : 0;
}

/// From the moment that a car brings a kind of job that the garage has not seen yet to the moment the player takes
/// its pay, notes each half second of game time in which there was nothing to follow. A VIP
/// has its own marker.
class Lookout : public engine::Component {
public:
    static void Describe(engine::Type<Lookout>&) {}

    static inline engine::PerRun<std::vector<std::string>> gaps;
    static inline engine::PerRun<std::set<std::string>> led;

private:
    struct Watched {
        engine::Ref<CarPitStop> car;
        std::set<std::string> kinds;
        std::string bay;
        engine::Ref<ResourceHolder> stack;
        std::optional<int> moneyWhenServed;
        int stackMost = 0;  ///< Since the car was served.
    };

    void OnLateFrame() override {
        for (const auto& bay : engine::FindAll<Pitstop>()) {
            const engine::Ref<CarPitStop> car = bay->PitStopCar();
            if (!car || std::ranges::count(cars, car) || car->IsAdCar()) continue;
            cars.push_back(car);
            bool first = false;
            const std::set<std::string> kinds = KindsOf(*car);
            for (const std::string& kind : kinds) first |= seen.insert(kind).second;
            if (!first) continue;
            // A bay that pays nothing, such as the gate's, ends its lesson as its car is served.
            const auto money = bay->MoneySpawner();
            watched.push_back(
                {car, kinds, bay->Object().Path(), money ? money->Object().GetComponent<ResourceHolder>() : nullptr});
        }
        for (Watched& one : watched) {
            if (!one.moneyWhenServed && (!one.car || one.car->Completed())) one.moneyWhenServed = Money();
            if (one.moneyWhenServed && one.stack) one.stackMost = std::max(one.stackMost, one.stack->Count());
        }
        // Paid once the player takes from the bay's stack, or money reaches the wallet.
        std::erase_if(watched, [](const Watched& one) {
            const bool paid = one.moneyWhenServed &&
                              (!one.stack || Money() > *one.moneyWhenServed || one.stack->Count() < one.stackMost);
            if (paid) led->insert(one.kinds.begin(), one.kinds.end());
            return paid;
        });

        // An arrow that has just switched on gets its edge pointer in the next frame, so a sample that finds nothing
        // looks again then.
        if (engine::Time::Now() < nextSample && !lookAgain) return;
        if (!lookAgain) nextSample = engine::Time::Now() + SampleSeconds;
        const bool second = std::exchange(lookAgain, false);
        // A camera flight, an ad break or a pop-up takes the screen, and the player cannot walk meanwhile.
        const bool playing = !CameraManager::I()->Busy() && GameUI::I()->GameplayScreen()->Object().IsActive();
        if (watched.empty() || !playing || SomethingToFollow()) return;
        if (!second) {
            lookAgain = true;
            return;
        }
        const Watched& one = watched.front();
        gaps->push_back(fmt::format("{:.1f} s, {} at {}{}", engine::Time::Now(), fmt::join(one.kinds, ", "), one.bay,
                                    one.moneyWhenServed ? ", served" : ""));
    }

    std::vector<engine::Ref<CarPitStop>> cars;
    std::vector<Watched> watched;
    std::set<std::string> seen;
    double nextSample = 0;
    bool lookAgain = false;
};

class FirstJobs : public GameTest, public testing::WithParamInterface<int> {
protected:
    FirstJobs() {
        UseShippedGarages();
        settings.app.seed = 7;
        settings.prepare = [] { engine::TypeRegistry::Shared().Add<Lookout>(); };
        if (GetParam() > 0)
            WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
    }
};

// A thumb that stops anywhere in reach plays the garage through, serving every car that comes as it does.
TEST_P(FirstJobs, EachIsLedFromItsCarToItsPayWithAnArrowInSight) {
    Boot();
    Object("Zone1").AddComponent<Lookout>();
    const engine::Json play = Do("autoplay 2400 loose");
    EXPECT_TRUE(play["finished"].AsBool());
    EXPECT_THAT(*Lookout::led, testing::Not(testing::IsEmpty()));
    fmt::print("led: {}\n", fmt::join(*Lookout::led, "; "));
    constexpr std::size_t Shown = 20;
    EXPECT_THAT(*Lookout::gaps, testing::IsEmpty())
        << fmt::format("{} half seconds with nothing to follow; the first: {}", Lookout::gaps->size(),
                       fmt::join(std::span(*Lookout::gaps).first(std::min(Shown, Lookout::gaps->size())), "\n"));
}

INSTANTIATE_TEST_SUITE_P(EachGarage, FirstJobs, testing::Values(0, 1, 2));

}  // namespace
