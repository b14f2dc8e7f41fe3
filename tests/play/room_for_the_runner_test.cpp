#include <algorithm>
#include <deque>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "cars/jobs/painting.h"
#include "cars/model/car.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pit_stop_order.h"
#include "cars/pitstop/pitstop.h"
#include "cars/pitstop/pitstop_settings.h"
#include "cars/vip/rewarded_pit_stop.h"
#include "drive/play/walker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/scenes.h"
#include "pawns/pawn.h"
#include "pawns/pawn_body.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "support/world_test.h"
#include "world/construction/construction.h"
#include "world/items/resource_pickup.h"
#include "world/props/see_through.h"
#include "world/timed/time_interactable.h"
#include "world/zones/zone_upgrade.h"

namespace {

using engine::Vec2;
using engine::Vec3;

/// What a runner needs between two solids that do not touch, and round a ring it walks.
constexpr float Passage = 2 * PawnBody::Radius + 0.5f;
constexpr float RingClearance = 2 * PawnBody::Radius;
/// Solids closer than this touch, as far as a runner can tell: it reaches into a slot so narrow by less than 0.15.
constexpr float Touching = PawnBody::Radius;
/// From a pawn's middle to what it reaches in front of it.
constexpr float Reach = 2;
/// Of the walk over the floor, in units.
constexpr float Cell = 0.25f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length = glm::dot(ab, ab);
    const float t = length > 0 ? std::clamp(glm::dot(p - a, ab) / length, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a), d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

/// Counterclockwise, without repeats: one point for a sphere, two for a standing capsule.
std::vector<Vec2> Hull(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto same = [](Vec2 a, Vec2 b) { return glm::length(a - b) < 1e-3f; };
    points.erase(std::unique(points.begin(), points.end(), same), points.end());
    if (points.size() < 3) return points;
    std::vector<Vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (const Vec2& p : points) {
        while (k >= 2 && Cross(hull[k - 1] - hull[k - 2], p - hull[k - 2]) <= 1e-6f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 1e-6f) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

/// Something seen from above: the floor plan of a collider, or of a parked car.
struct Plan {
    std::string name;
    engine::Volume volume;
    std::vector<Vec2> hull;
    Vec2 min, max;                                ///< With the radius.
    const engine::SceneObject* object = nullptr;  ///< None for a parked car.

    explicit Plan(std::string what, const engine::Volume& shape, const engine::SceneObject* owner = nullptr)
        : name(std::move(what)), volume(shape), object(owner) {
        std::vector<Vec2> corners;
        for (const float x : {-1.f, 1.f})
            for (const float y : {-1.f, 1.f})
                for (const float z : {-1.f, 1.f}) {
                    const Vec3 at = shape.center + shape.rotation * (shape.core * Vec3(x, y, z));
                    corners.emplace_back(at.x, at.z);
                }
        hull = Hull(corners);
        min = max = hull.front();
        for (const Vec2& p : hull) min = glm::min(min, p), max = glm::max(max, p);
        min -= Vec2(shape.radius);
        max += Vec2(shape.radius);
    }

    float Top() const { return volume.GetBounds().Max().y; }

    bool Inside(Vec2 p) const {
        if (hull.size() < 3) return false;
        for (std::size_t i = 0; i < hull.size(); ++i) {
            if (Cross(hull[(i + 1) % hull.size()] - hull[i], p - hull[i]) < 0) return false;
        }
        return true;
    }

    /// From its edge; 0 inside.
    float Distance(Vec2 p) const {
        if (Inside(p)) return 0;
        float nearest = glm::length(p - hull.front());
        for (std::size_t i = 0; i + 1 < hull.size() || (hull.size() > 2 && i < hull.size()); ++i) {
            nearest = std::min(nearest, SegmentDistance(p, hull[i], hull[(i + 1) % hull.size()]));
        }
        return std::max(0.f, nearest - volume.radius);
    }

    float Gap(const Plan& other) const {
        for (const Vec2& p : other.hull)
            if (Inside(p)) return 0;
        for (const Vec2& p : hull)
            if (other.Inside(p)) return 0;
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < hull.size(); ++i) {
            for (std::size_t j = 0; j < other.hull.size(); ++j) {
                const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
                const Vec2 c = other.hull[j], d = other.hull[(j + 1) % other.hull.size()];
                if (hull.size() > 1 && other.hull.size() > 1 && SegmentsCross(a, b, c, d)) return 0;
                nearest = std::min({nearest, SegmentDistance(a, c, d), SegmentDistance(c, a, b)});
            }
        }
        return std::max(0.f, nearest - volume.radius - other.volume.radius);
    }

    bool Apart(const Plan& other, float by) const {
        return min.x - by > other.max.x || other.min.x - by > max.x || min.y - by > other.max.y ||
               other.min.y - by > max.y;
    }
};

std::string At(Vec2 p) {
    return fmt::format("({:.1f}, {:.1f})", p.x, p.y);
}

/// Where a runner's middle can be, and which of those places it can get to from where it starts.
class Floor {
public:
    Floor(const std::vector<Plan>& solids, Vec2 start) {
        min = max = start;
        for (const Plan& solid : solids) min = glm::min(min, solid.min), max = glm::max(max, solid.max);
        width = int((max.x - min.x) / Cell) + 1;
        height = int((max.y - min.y) / Cell) + 1;
        reached.assign(std::size_t(width) * height, 0);
        std::vector<char> blocked(reached.size(), 0);
        for (const Plan& solid : solids) {
            EachCell(solid.min - Vec2(PawnBody::Radius), solid.max + Vec2(PawnBody::Radius), [&](int i, Vec2 p) {
                if (solid.Distance(p) < PawnBody::Radius) blocked[i] = 1;
            });
        }
        // The player may start pressed against something: it can go wherever the nearest free place leads.
        int first = -1;
        float best = std::numeric_limits<float>::max();
        EachCell(start - Vec2(3), start + Vec2(3), [&](int i, Vec2 p) {
            if (!blocked[i] && glm::length(p - start) < best) best = glm::length(p - start), first = i;
        });
        if (first < 0) return;
        std::deque<int> next{first};
        reached[first] = 1;
        while (!next.empty()) {
            const int i = next.front();
            next.pop_front();
            const int x = i % width, y = i / width;
            for (const auto [dx, dy] : {std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1)}) {
                if (x + dx < 0 || x + dx >= width || y + dy < 0 || y + dy >= height) continue;
                const int j = (y + dy) * width + x + dx;
                if (!blocked[j] && !reached[j]) reached[j] = 1, next.push_back(j);
            }
        }
    }

    /// The first place within [from, to] that the runner gets to and that passes `test`.
    template <class Test>
    std::optional<Vec2> Find(Vec2 from, Vec2 to, Test&& test) const {
        std::optional<Vec2> found;
        EachCell(from, to, [&](int i, Vec2 p) {
            if (!found && reached[i] && test(p)) found = p;
        });
        return found;
    }

private:
    template <class Each>
    void EachCell(Vec2 from, Vec2 to, Each&& each) const {
        const int x0 = std::max(0, int((from.x - min.x) / Cell)), x1 = std::min(width - 1, int((to.x - min.x) / Cell));
        const int y0 = std::max(0, int((from.y - min.y) / Cell)), y1 = std::min(height - 1, int((to.y - min.y) / Cell));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) each(y * width + x, min + Vec2(x + 0.5f, y + 0.5f) * Cell);
    }

    Vec2 min, max;
    int width = 0, height = 0;
    std::vector<char> reached;
};

Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

/// The shipped garages, looked at as a runner meets them: with what each stage has built, and a car in every bay.
class RoomForTheRunner : public WorldTest, public testing::WithParamInterface<int> {
protected:
    RoomForTheRunner() {
        UseShippedGarages();
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam()));
        Boot();
    }

    static Levels::Level& TheLevel() { return *Levels::LevelManager::I()->CurrentLevel(); }

    /// What stands in a runner's way: fixed scenery, and a car of each kind that comes to each bay, parked there.
    static std::vector<Plan> Solids(std::vector<std::pair<std::string, Vec3>>& rings) {
        const engine::LayerMask meets = engine::LayerMask::Named({"Default", "Obstacle"});
        std::vector<Plan> solids;
        for (const auto& collider : engine::FindAll<engine::Collider>()) {
            const engine::SceneObject& object = collider->Object();
            if (!collider->IsActiveAndEnabled() || collider->IsTrigger() || !meets.Contains(object.GetLayer()))
                continue;
            if (const auto body = collider->AttachedBody(); body && !body->IsKinematic()) continue;
            if (object.GetComponentInParent<Car>() || object.GetComponentInParent<Pawn>() ||
                object.GetComponentInParent<ResourcePickup>())
                continue;
            const engine::Bounds bounds = collider->GetBounds();
            if (bounds.Max().y < 0.05f || bounds.Min().y > PawnBody::Height) continue;
            solids.emplace_back(object.Path(), collider->WorldVolume(), &object);
        }
        for (const auto& bay : engine::FindAll<Pitstop>()) {
            std::vector<engine::Ref<Car>> kinds = bay->Settings().progressionCars;
            kinds.insert(kinds.end(), bay->Settings().pitStopCars.begin(), bay->Settings().pitStopCars.end());
            if (const auto vips = bay->GetRewardedPitStop())
                kinds.insert(kinds.end(), vips->Settings().rewardedAdCars.begin(),
                             vips->Settings().rewardedAdCars.end());
            const engine::SceneObject& place = bay->Object();
            std::vector<engine::Volume> parked;
            for (const auto& kind : kinds) {
                if (!kind) continue;
                const engine::SceneObject& car = kind->Object();
                if (const auto box = car.GetComponent<engine::BoxCollider>(); box && !box->IsTrigger()) {
                    const Vec3 scale = car.LocalScale();
                    const engine::Volume volume =
                        engine::Volume::Box(place.Position() + place.Rotation() * (box->Center() * scale),
                                            box->Size() * scale / 2.f, place.Rotation());
                    if (std::ranges::none_of(parked, [&](const auto& other) { return other.HasSizeOf(volume); })) {
                        parked.push_back(volume);
                        solids.emplace_back(fmt::format("{} with a car", place.Path()), volume);
                    }
                }
                if (const auto paint = car.GetComponentInChildren<CarPaintingInteractable>(engine::Inactive::Include)) {
                    const Vec3 center = place.Position() + place.Rotation() * paint->Object().LocalPosition();
                    const std::string name = fmt::format("the paint ring of {}", place.Path());
                    if (std::ranges::none_of(rings, [&](const auto& ring) { return ring.first == name; }))
                        rings.emplace_back(name, center);
                }
            }
        }
        return solids;
    }

    /// Every fault that a runner meets now, one line each.
    static std::vector<std::string> Faults() {
        std::vector<std::pair<std::string, Vec3>> rings;
        const std::vector<Plan> solids = Solids(rings);
        const Floor floor(solids, Flat(ThePlayer().Object().Position()));
        std::vector<std::string> faults;

        for (std::size_t i = 0; i < solids.size(); ++i) {
            for (std::size_t j = i + 1; j < solids.size(); ++j) {
                const Plan &a = solids[i], &b = solids[j];
                if (a.Apart(b, Passage)) continue;
                const float gap = a.Gap(b);
                if (gap <= Touching || gap >= Passage) continue;
                // A runner at the mouth of the gap touches both.
                constexpr float Near = PawnBody::Radius + 0.5f;
                const auto mouth = floor.Find(glm::max(a.min, b.min) - Vec2(Near), glm::min(a.max, b.max) + Vec2(Near),
                                              [&](Vec2 p) { return a.Distance(p) < Near && b.Distance(p) < Near; });
                if (mouth)
                    faults.push_back(fmt::format("{:.2f} between {} and {}, by {}", gap, a.name, b.name, At(*mouth)));
            }
        }

        for (const auto& [ring, center] : rings) {
            const float clear = CarPaintingInteractable::RingRadius + RingClearance;
            for (const Plan& solid : solids) {
                if (!solid.object && solid.Inside(Flat(center))) continue;  // Its own car.
                if (const float off = solid.Distance(Flat(center)); off < clear)
                    faults.push_back(fmt::format("{} stands {:.1f} from the middle of {}, inside {:.0f}", solid.name,
                                                 off, ring, clear));
            }
        }

        for (const auto& collider : engine::FindAll<engine::Collider>()) {
            const engine::SceneObject& object = collider->Object();
            if (!collider->IsActiveAndEnabled() || !collider->IsTrigger() ||
                object.GetLayer() != engine::Layer::Named("Interactable"))
                continue;
            if (object.GetComponentInParent<Car>() || object.GetComponentInParent<Pawn>() ||
                object.GetComponentInParent<ResourcePickup>())
                continue;
            // A job still locked shows nothing: its ring comes out when something unlocks it.
            if (const auto job = object.GetComponentInParent<TimeInteractable>(); job && !job->Unlocked()) continue;
            const Plan zone(object.Path(), collider->WorldVolume());
            // Pads answer the body on them; everything else the reach in front.
            const bool underfoot =
                object.GetComponentInParent<PaymentSpot>() || object.GetComponentInParent<ZoneUpgradeInteractable>();
            const float within = underfoot ? PawnBody::Radius - Cell : Reach - Cell;
            if (!floor.Find(zone.min - Vec2(within), zone.max + Vec2(within),
                            [&](Vec2 p) { return zone.Distance(p) < within; }))
                faults.push_back(fmt::format("nobody can reach {} at {}", zone.name, At((zone.min + zone.max) / 2.f)));
        }

        // From the camera, a runner is lost behind what is drawn over all of it, from its feet to its head and from
        // one flank to the other; a thing may stop the runner higher than it is drawn.
        const Vec3 toCamera = -engine::Camera::Main()->Object().Forward();
        const Vec3 across = glm::normalize(glm::cross(toCamera, Vec3(0, 1, 0)));
        for (const Plan& solid : solids) {
            if (!solid.object || solid.object->GetComponentInParent<SeeThrough>()) continue;
            const float top = std::min(solid.Top(), DrawnTop(solid));
            if (top < PawnBody::Height) continue;
            const float shadow = top / toCamera.y * glm::length(Flat(toCamera));
            const auto lost = floor.Find(solid.min - Vec2(shadow), solid.max + Vec2(shadow), [&](Vec2 p) {
                for (const float y : {1.f, PawnBody::Height / 2, PawnBody::Height - 0.5f}) {
                    for (const float side : {-0.8f, 0.f, 0.8f}) {
                        const Vec3 from = Vec3(p.x, y, p.y) + across * (side * PawnBody::Radius);
                        const auto hit = solid.volume.Raycast({from, toCamera});
                        if (!hit || (from + toCamera * hit->distance).y > top) return false;
                    }
                }
                return true;
            });
            if (lost)
                faults.push_back(fmt::format("{} hides the runner at {} and does not fade", solid.name, At(*lost)));
        }
        return faults;
    }

    /// How high a solid is drawn: by its own meshes, or else by those of the thing that it belongs to, where they
    /// stand over it. A bare solid that keeps pawns off a doorway is drawn by nothing, whatever else its room holds.
    static float DrawnTop(const Plan& solid) {
        float top = 0;
        for (const engine::SceneObject* owner = solid.object; owner && top == 0; owner = owner->Parent().Get()) {
            for (const auto& mesh : owner->GetComponentsInChildren<engine::MeshRenderer>()) {
                if (!mesh->GetModel()) continue;
                const engine::Bounds local = mesh->GetModel()->LocalBounds();
                Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
                float drawn = 0;
                for (const float x : {local.Min().x, local.Max().x})
                    for (const float z : {local.Min().z, local.Max().z}) {
                        const Vec3 corner = mesh->Object().TransformPoint({x, local.Max().y, z});
                        low = glm::min(low, Flat(corner)), high = glm::max(high, Flat(corner));
                        drawn = std::max(drawn, corner.y);
                    }
                const bool over =
                    low.x < solid.max.x && high.x > solid.min.x && low.y < solid.max.y && high.y > solid.min.y;
                if (over) top = std::max(top, drawn);
            }
        }
        return top;
    }

    /// What shows for sale now, with its marker out.
    static std::vector<engine::Ref<Construction>> ForSale() {
        std::vector<engine::Ref<Construction>> showing;
        for (const auto& construction : engine::FindAll<Construction>()) {
            if (construction->Unlocked() && !construction->Completed()) showing.push_back(construction);
        }
        return showing;
    }
};

TEST_P(RoomForTheRunner, AtEveryStageNoGapTrapsTheRunnerRingsAreClearAndEverythingShownCanBeReached) {
    std::vector<std::string> faults;
    std::set<std::string> seen;
    // Each round buys what shows, as the player does, and lets what that unlocks come out.
    for (int stage = 0;; ++stage) {
        for (std::string& fault : Faults()) {
            if (seen.insert(fault).second) faults.push_back(fmt::format("stage {}: {}", stage, fault));
        }
        const auto showing = ForSale();
        if (showing.empty() || stage == 60) break;
        for (const auto& construction : showing) construction->CompleteConstruction();
        // And does the jobs on offer, such as junk to clear out of the way.
        for (const auto& job : engine::FindAll<TimeInteractableSavable>()) {
            if (job->IsActiveAndEnabled() && job->Unlocked() && !job->Completed()) job->CompleteInteraction();
        }
        Wait(4);
    }
    TheLevel().CompleteAll();
    Game().Ready();
    for (std::string& fault : Faults()) {
        if (seen.insert(fault).second) faults.push_back("all built: " + fault);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

INSTANTIATE_TEST_SUITE_P(EachGarage, RoomForTheRunner, testing::Values(0, 1, 2),
                         [](const auto& info) { return fmt::format("Garage{}", info.param + 1); });

}  // namespace

namespace {

struct FirstLift {
    int garage;
    std::string bay;
};

/// The first lift of a shipped garage, built, with its first client's car on it.
class RunnerByTheFirstLift : public WorldTest, public testing::WithParamInterface<FirstLift> {
protected:
    RunnerByTheFirstLift() {
        UseShippedGarages();
        WriteFile("gamedata.json", fmt::format(R"({{"player":{{"currentLevelIndex":{}}}}})", GetParam().garage));
        Boot();
        Levels::LevelManager::I()->CurrentLevel()->CompleteVisible();
        Game().Ready();
        const auto& bay = Get<Pitstop>(GetParam().bay);
        for (const double end = Game().Elapsed() + 20; Game().Elapsed() < end && !bay.PitStopCar(); Game().Frame()) {
        }
    }
};

TEST_P(RunnerByTheFirstLift, RunsUpEitherFlankOfTheCarPastThePosts) {
    const engine::SceneObject& bay = Object(GetParam().bay);
    ASSERT_TRUE(Get<Pitstop>(GetParam().bay).PitStopCar());
    Wait(1);
    Pawn& player = ThePlayer();
    for (const float side : {-1.f, 1.f}) {
        SCOPED_TRACE(side);
        // Just off the car's flank, level with its middle, and up along it toward the door: a drag of 2.5 s.
        PutPlayer(bay.TransformPoint({side * 4.4f, 0, -2}));
        const Vec3 way = bay.TransformDirection({0, 0, 1});
        for (const double end = Game().Elapsed() + 2.5; Game().Elapsed() < end; Game().Frame()) {
            player.MoveInDirection(player.Object().InverseTransformDirection(way));
        }
        const Vec3 at = bay.InverseTransformPoint(player.Object().Position());
        // The posts' far side is 8.3 from the bay's middle.
        EXPECT_GT(at.z, 9.3f) << "it stopped at " << At({at.x, at.z});
    }
}

INSTANTIATE_TEST_SUITE_P(EachGarage, RunnerByTheFirstLift,
                         testing::Values(FirstLift{0, "Zone1/TyreHall/Bay1"},
                                         FirstLift{2, "Zone1/BodyShop/SpoilerLine/Lift1"}),
                         [](const auto& info) { return fmt::format("Garage{}", info.param.garage + 1); });

}  // namespace

namespace {

/// Slides the runner into the middle of every face of every box a runner meets at 45 degrees, both ways, with
/// everything built and a car in every bay, and counts where it stops dead. Where a face ends in one that it touches,
/// the runner is in a corner, and stopping there is right.
class LongFaceSurvey : public RoomForTheRunner {};

TEST_P(LongFaceSurvey, TheRunnerStopsDeadOnlyInTheCornersOfWalls) {
    TheLevel().CompleteAll();
    Game().Ready();
    // For every bay's car to drive in. Staff serve the cars, and one waits at a bay for the next car to come in: it
    // would shove the runner off where a slide starts, and the car that it served would drive off the floor plan. So
    // each one is sent off as it is hired, and every car stays parked.
    for (const double end = Game().Elapsed() + 20; Game().Elapsed() < end; Game().Frame()) {
        for (const auto& pawn : engine::FindAll<Pawn>()) {
            if (pawn->Type() == PawnType::Worker || pawn->Type() == PawnType::Cook) pawn->Object().SetActive(false);
        }
    }
    std::vector<std::pair<std::string, Vec3>> rings;
    const std::vector<Plan> solids = Solids(rings);
    Pawn& player = ThePlayer();
    const Floor floor(solids, Flat(player.Object().Position()));
    int tried = 0, corners = 0;
    std::vector<std::string> stops;
    for (const Plan& solid : solids) {
        if (solid.hull.size() != 4) continue;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec2 a = solid.hull[i], b = solid.hull[(i + 1) % 4];
            if (glm::length(b - a) < 1) continue;
            const Vec2 along = glm::normalize(b - a), out{along.y, -along.x}, middle = (a + b) / 2.f;
            const Vec2 start = middle + out * (PawnBody::Radius + 0.2f);
            if (!floor.Find(start - Vec2(Cell), start + Vec2(Cell), [](Vec2) { return true; })) continue;
            for (const float way : {-1.f, 1.f}) {
                ++tried;
                PutPlayer({start.x, 0, start.y});
                const Vec2 push = glm::normalize(along * way - out);
                for (const double end = Game().Elapsed() + 0.6; Game().Elapsed() < end; Game().Frame()) {
                    player.MoveInDirection(player.Object().InverseTransformDirection({push.x, 0, push.y}));
                }
                const Vec2 at = Flat(player.Object().Position());
                if (glm::dot(at - start, along * way) > 1) continue;
                const bool corner = std::ranges::any_of(solids, [&](const Plan& other) {
                    return &other != &solid && other.Gap(solid) <= Touching &&
                           other.Distance(at) < PawnBody::Radius + 0.3f;
                });
                if (corner) {
                    ++corners;
                } else {
                    stops.push_back(fmt::format("{} face {} toward {}, stopped at {}", solid.name, i, way, At(at)));
                }
            }
        }
    }
    std::cout << fmt::format("Garage {}: {} slides, {} stopped dead, {} of them in corners\n", GetParam() + 1, tried,
                             corners + stops.size(), corners);
    EXPECT_THAT(stops, testing::IsEmpty()) << fmt::format("{}", fmt::join(stops, "\n"));
}

INSTANTIATE_TEST_SUITE_P(EachGarage, LongFaceSurvey, testing::Values(0, 1, 2),
                         [](const auto& info) { return fmt::format("Garage{}", info.param + 1); });

}  // namespace

namespace {

/// Garage 2's first booth, built, with its first client's car in it and a can in the player's hands.
class RunnerRoundThePaintRing : public WorldTest, public testing::WithParamInterface<float> {
protected:
    RunnerRoundThePaintRing() {
        UseShippedGarages();
        WriteFile("gamedata.json", R"({"player":{"currentLevelIndex":1}})");
        Boot();
        Levels::LevelManager::I()->CurrentLevel()->CompleteVisible();
        Game().Ready();
        Game().WaitUntil([this] { return Booth().Order() && Booth().Order()->HasCurrentStage(); }, 30);
        Wait(1);
    }
    Pitstop& Booth() { return Get<Pitstop>("Zone1/Studio/Booth1"); }
};

TEST_P(RunnerRoundThePaintRing, PaintsTheCarWithItsBodyAnywhereOnTheDrawnLine) {
    const auto order = Booth().Order();
    ASSERT_TRUE(order && order->HasCurrentStage());
    const auto ring = Booth().PitStopCar()->Object().GetComponentInChildren<CarPaintingInteractable>();
    ASSERT_TRUE(ring);
    const Vec3 centre = ring->Object().Position() * Vec3{1, 0, 1};
    const float radius = CarPaintingInteractable::RingRadius + GetParam();
    const auto out = [&] { return (ThePlayer().Object().Position() - centre) * Vec3{1, 0, 1}; };
    Give(ThePlayer(), {"spray"});
    PutPlayer(centre + Vec3{0, 0, -radius});
    Wait(0.2);

    // On round, and back onto the way whenever the runner drifts off it, as a thumb that follows the line does.
    Walker thumb(Game());
    float widest = 0;
    Game().WaitUntil(
        [&] {
            const Vec3 from = out();
            const float drift = engine::Length(from) - radius;
            widest = std::max(widest, std::abs(drift));
            thumb.Push(engine::Cross(engine::Up, engine::Normalized(from)) - engine::Normalized(from) * drift);
            return order->Completed() || order->Stage() > 0;
        },
        20);
    EXPECT_TRUE(order->Completed() || order->Stage() > 0) << "the order stayed at 0/1";
    EXPECT_LT(widest, 0.4f) << "something on the way round pinned the runner, at " << At(Flat(out()));
}

// In as far as the body still covers the line, and out as far.
INSTANTIATE_TEST_SUITE_P(Garage2, RunnerRoundThePaintRing, testing::Values(-0.9f, 0.f, 0.9f),
                         [](const auto& info) { return fmt::format("Off{}", int(std::round(info.param * 10)) + 20); });

}  // namespace
