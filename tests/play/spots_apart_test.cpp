#include <set>

#include <fmt/format.h>

#include "cars/jobs/delivery.h"
#include "cars/jobs/tire_change.h"
#include "cars/model/car.h"
#include "cars/pitstop/pitstop.h"
#include "cars/pitstop/pitstop_settings.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "support/world_test.h"
#include "world/construction/construction.h"
#include "world/construction/interactable_marker.h"
#include "world/production/crafting_station.h"
#include "world/production/processing_station.h"
#include "world/resources/resource_data.h"
#include "world/rewards/construction_for_rewarded_ad.h"
#include "world/rewards/resource_rewarded_pickup.h"
#include "world/spawning/resource_spawner.h"
#include "world/staff/worker_station_upgrader.h"
#include "world/timed/time_interactable.h"
#include "world/trash/resource_trash_bin.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

/// Closer than this, a player who stops for one thing is taken by the other as well.
constexpr float Apart = 1.5f;
/// Half the runner's body.
constexpr float HalfBody = 1;

/// A trigger that a pawn's reach looks for, seen from above.
struct Spot {
    std::string thing;  ///< Whose it is: two spots of one thing may overlap.
    Vec2 min, max;
    bool bin = false;
    bool pile = false;  ///< A rewarded pile, which is a thing of its own wherever it lies.
};

Spot SpotOf(std::string thing, const engine::BoxCollider& trigger) {
    const engine::Bounds box = trigger.WorldVolume().GetBounds();
    return {std::move(thing), {box.Min().x, box.Min().z}, {box.Max().x, box.Max().z}};
}

/// Between two rectangles; 0 where they touch or overlap.
float Gap(const Spot& a, const Spot& b) {
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2{0, 0});
    return glm::length(apart);
}

/// From a point to the nearest point of a rectangle.
float Gap(const Spot& spot, Vec2 point) {
    return glm::length(point - glm::clamp(point, spot.min, spot.max));
}

/// The nearest point of a straight way to a rectangle, approximated finely enough for a body 2 wide.
float Gap(const Spot& spot, Vec2 from, Vec2 to) {
    constexpr int Steps = 100;
    float nearest = Gap(spot, from);
    for (int step = 1; step <= Steps; ++step) {
        nearest = std::min(nearest, Gap(spot, glm::mix(from, to, static_cast<float>(step) / Steps)));
    }
    return nearest;
}

Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// The thing that a trigger belongs to, as a player tells them apart: a rewarded pile is one of its own, though it
/// lies inside its bay, and a station's several zones are one.
std::string ThingOf(const SceneObject& trigger) {
    if (const auto pile = trigger.GetComponentInParent<ResourceRewardedPickup>())
        return pile->Object().Parent()->Path();
    if (const auto spot = trigger.GetComponentInParent<PaymentSpot>()) return spot->Object().Path();
    if (const auto advert = trigger.GetComponentInParent<ConstructionForRewardedAd>()) return advert->Object().Path();
    if (const auto bin = trigger.GetComponentInParent<ResourceTrashBin>()) return bin->Object().Path();
    if (const auto bench = trigger.GetComponentInParent<ResourceCraftingStation>())
        return bench->Object().Parent()->Path();
    if (const auto holder = trigger.GetComponentInParent<ResourceHolder>()) return holder->Object().Parent()->Path();
    return trigger.Parent()->Path();
}

/// Goods carried from a store to where they are used.
struct Way {
    std::string from, to;
    Vec2 start, end;
};

/// Each shipped garage, built one construction at a time, with every kind of car that each of its bays takes.
class SpotsApart : public WorldTest, public testing::WithParamInterface<int> {
protected:
    SpotsApart() {
        UseShippedGarages();
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
        Boot();
    }

    /// Buys the first construction for sale, or else does the first job on offer, or else buys the first construction
    /// that is still locked, or takes the first advert construction on offer, and names it. Empty when there is none.
    static std::string BuyNext() {
        std::vector<Ref<Construction>> left = engine::FindAll<Construction>();
        std::erase_if(left, [](const Ref<Construction>& construction) { return construction->Completed(); });
        std::ranges::stable_partition(left, &Construction::Unlocked);
        if (!left.empty() && left.front()->Unlocked()) {
            left.front()->CompleteConstruction();
            return left.front()->Object().Name();
        }
        for (const Ref<TimeInteractable>& job : engine::FindAll<TimeInteractable>()) {
            if (!job->Unlocked() || job->Completed()) continue;
            job->CompleteInteraction();
            return job->Object().Name();
        }
        if (!left.empty()) {
            left.front()->CompleteConstruction();
            return left.front()->Object().Name();
        }
        for (const Ref<ConstructionForRewardedAd>& advert : engine::FindAll<ConstructionForRewardedAd>()) {
            const auto marker = advert->Object().GetComponentInChildren<InteractableMarker>();
            if (advert->Completed() || !marker || !marker->IsShown()) continue;
            advert->CompleteConstruction();
            return advert->Object().Name();
        }
        return {};
    }

    /// The cars that a bay may send for.
    static std::vector<Ref<Car>> CarsOf(const Pitstop& bay) {
        std::vector<Ref<Car>> cars = bay.Settings().progressionCars;
        std::ranges::copy(bay.Settings().pitStopCars, std::back_inserter(cars));
        if (const auto vips = bay.GetRewardedPitStop())
            std::ranges::copy(vips->Settings().rewardedAdCars, std::back_inserter(cars));
        std::set<const Car*> seen;
        std::erase_if(cars, [&](const Ref<Car>& car) { return !car || !seen.insert(car.Get()).second; });
        return cars;
    }

    /// Every zone that shows now, and those of every car that each open bay may park. A car is copied where it parks,
    /// under an object that is switched off so that it neither drives nor orders.
    void Look() {
        spots.clear();
        ways.clear();
        for (const Ref<engine::BoxCollider>& trigger : engine::FindAll<engine::BoxCollider>()) {
            const SceneObject& object = trigger->Object();
            if (!trigger->IsTrigger() || object.GetLayer() != Interactable) continue;
            if (object.GetComponentInParent<Pawn>() || object.GetComponentInParent<Car>()) continue;
            if (const auto marker = object.GetComponentInParent<InteractableMarker>(); marker && !marker->IsShown())
                continue;
            if (const auto job = object.GetComponentInParent<TimeInteractable>();
                job && (!job->Unlocked() || job->Completed())) {
                continue;
            }
            spots.push_back(SpotOf(ThingOf(object), *trigger));
            spots.back().bin = static_cast<bool>(object.GetComponentInParent<ResourceTrashBin>());
            spots.back().pile = static_cast<bool>(object.GetComponentInParent<ResourceRewardedPickup>());
        }
        SceneObject& parked = SceneObject::Create("Parked");
        parked.SetActive(false);
        for (const Ref<Pitstop>& bay : engine::FindAll<Pitstop>()) {
            const SceneObject& at = bay->Object();
            for (const Ref<Car>& kind : CarsOf(*bay)) {
                // A car comes in along -z and stops on the bay's origin.
                const Ref<Car> car =
                    engine::Instantiate(*kind, {&parked, at.Position(), at.Rotation() * engine::Euler(0, 180, 0)});
                const std::string thing = fmt::format("{} ({})", at.Path(), kind->Object().Name());
                for (const auto& trigger :
                     car->Object().GetComponentsInChildren<engine::BoxCollider>(engine::Inactive::Include)) {
                    if (trigger->IsTrigger() && trigger->Object().GetLayer() == Interactable) {
                        spots.push_back(SpotOf(at.Path(), *trigger));
                        spots.back().thing = thing;
                    }
                }
                for (const auto& part :
                     car->Object().GetComponentsInChildren<CarSequenceInteractable>(engine::Inactive::Include)) {
                    uses.push_back({thing, Uses(*part), Flat(part->NavPoint()->Destination())});
                }
            }
        }
        engine::DestroyNow(parked);
        for (const Ref<ResourceHolder>& station : engine::FindAll<ResourceHolder>()) {
            if (!station->Object().GetComponent<ProcessingStation>()) continue;
            for (const auto& input : station->AllowedResources()) {
                uses.push_back({station->Object().Parent()->Path(), input->Type(), Flat(station->Object().Position())});
            }
        }
        for (const Ref<ResourceHolder>& store : engine::FindAll<ResourceHolder>()) {
            if (!store->Object().GetComponent<ResourceStorage>()) continue;
            std::vector<ResourceType> goods;
            if (store->Object().GetComponent<ProcessingStation>()) {
                if (const auto made = store->Object().GetComponent<ResourceSpawner>())
                    goods.push_back(made->Data()->Type());
            } else {
                for (const auto& kind : store->AllowedResources()) goods.push_back(kind->Type());
            }
            const std::string from = store->Object().Parent()->Path();
            for (const Use& use : uses) {
                if (use.user != from && std::ranges::count(goods, use.kind) > 0) {
                    ways.push_back({from, use.user, Flat(store->Object().Position()), use.at});
                }
            }
        }
        uses.clear();
    }

    static ResourceType Uses(const CarSequenceInteractable& part) {
        if (const auto delivery = part.Object().GetComponent<GenericResourceInteractable>())
            return delivery->GetResourceType();
        if (const auto wheel = part.Object().GetComponent<ChangableCarTire>()) return wheel->NewTireType();
        return ResourceType::None;
    }

    /// Each pair of things too close, with the stage it was first seen at.
    void Check(const std::string& stage) {
        Look();
        for (auto a = spots.begin(); a != spots.end(); ++a) {
            for (auto b = std::next(a); b != spots.end(); ++b) {
                if (a->pile == b->pile && SameThing(a->thing, b->thing)) continue;
                const float gap = Gap(*a, *b);
                if (gap >= Apart) continue;
                const auto pair = std::minmax(a->thing, b->thing);
                if (!reported.insert(pair.first + "|" + pair.second).second) continue;
                ADD_FAILURE() << fmt::format("{}: {} and {} are {:.2f} apart", stage, pair.first, pair.second, gap);
            }
        }
        for (const Spot& bin : spots) {
            if (!bin.bin) continue;
            for (const Way& way : ways) {
                const float gap = Gap(bin, way.start, way.end);
                if (gap >= Apart + HalfBody) continue;
                if (!reported.insert(bin.thing + "|" + way.from + "|" + way.to).second) continue;
                ADD_FAILURE() << fmt::format("{}: {} is {:.2f} from the way from {} to {}", stage, bin.thing, gap,
                                             way.from, way.to);
            }
        }
    }

    /// Without the kind of car.
    static std::string Bare(const std::string& thing) { return thing.substr(0, thing.find(" (")); }
    /// A car's spots belong to its bay, whichever kind of car it is, and what a station holds below it is its own.
    static bool SameThing(const std::string& a, const std::string& b) {
        const std::string first = Bare(a) + "/", second = Bare(b) + "/";
        return first.starts_with(second) || second.starts_with(first);
    }

    struct Use {
        std::string user;
        ResourceType kind;
        Vec2 at;
    };

    const engine::Layer Interactable = engine::Layer::Named("Interactable");
    std::vector<Spot> spots;
    std::vector<Use> uses;
    std::vector<Way> ways;
    std::set<std::string> reported;
};

TEST_P(SpotsApart, NoTwoThingsShareAStandingPlaceAndNoBinStandsOnAWayAtAnyStage) {
    // Markers that open show a moment later.
    constexpr double Settle = 1.5;
    Wait(Settle);
    Check("at the start");
    for (std::string bought = BuyNext(); !bought.empty(); bought = BuyNext()) {
        Wait(Settle);
        Check("after " + bought);
    }
}

INSTANTIATE_TEST_SUITE_P(, SpotsApart, testing::Values(0, 1, 2),
                         [](const auto& info) { return fmt::format("Garage{}", info.param + 1); });

}  // namespace
