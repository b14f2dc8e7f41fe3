#include <random>

#include <fmt/ranges.h>

#include "cars/jobs/car_sequence_interactable.h"
#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "drive/play/walker.h"
#include "engine/data/content.h"
#include "engine/data/type.h"
#include "pawns/buffs/pawn_buff_settings.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "pawns/workers/worker.h"
#include "support/world_test.h"
#include "world/holders/resource_holder.h"
#include "world/items/resource_pickup.h"
#include "world/staff/worker_station.h"

namespace {

/// A bay, its mechanic, a bin, and what its cars need.
struct Trade {
    std::string name;
    std::string cars;
    std::vector<std::string> objects;
    std::string behaviour = "WorkerMechanicBehaviour";
    double longestOrder = 60;  ///< Seconds from one served car to the next.
};

void PrintTo(const Trade& trade, std::ostream* out) {
    *out << trade.name;
}

std::string Station(std::string_view name, std::string_view kind, int x, int z, std::string_view with = "") {
    return fmt::format(R"({{ "name": "{}", "use": "stations/{}", "position": [{}, 0, {}], "with": {{ {} }} }})", name,
                       kind, x, z, with);
}

std::string Rack(std::string_view resource, int x, int z) {
    return Station(resource, "rack", x, z, fmt::format(R"("resource": "resources/{}")", resource));
}

std::string Employee(std::string_view name, std::string_view job) {
    return fmt::format(R"({{ "name": "{}", "use": "staff/station", "position": [-20, 0, -5],
                             "with": {{ "job": {{ "workerStation": ".", {} }} }} }})",
                       name, job);
}

std::string Filler(std::string_view from, std::string_view stand) {
    return Employee("Filler", fmt::format(R"("$type": "WorkerStandFiller", "assignedStorage": "../{}",
                                             "depositStorage": "../{}")",
                                          from, stand));
}

const std::vector<Trade> trades{
    {"Tyres", R"("@cars/tyres_1", "@cars/tyres_2", "@cars/tyres_4")", {Rack("tire", -20, 20)}},
    {"OilAndRepairs",
     R"("@cars/oil_1", "@cars/oil_3", "@cars/repair", "@cars/repair_and_oil", "@cars/tyres_and_oil")",
     {Rack("tire", -20, 20), Rack("oil", -35, 20)}},
    {"Painting", R"("@cars/paint_blue", "@cars/repair_and_paint")", {Rack("spray", -20, 20)}},
    {"Batteries", R"("@cars/battery_swap")", {Station("Charger", "charger", -20, 20)}},
    {"BatteriesFromAFullCharger",
     R"("@cars/battery_swap")",
     {Station("Charger", "charger", -20, 20), Rack("car_battery", -45, 20),
      Filler("car_battery/Shelf", "Charger/Works")},
     "WorkerMechanicBehaviour",
     90},
    {"Tuning",
     R"("@cars/bumper_swap", "@cars/spoiler_swap")",
     {Station("Table", "tuning_table", -20, 20), Station("Painter", "parts_painter", -40, 20)},
     "WorkerTuningBehaviour"},
    {"Engines",
     R"("@cars/engine_swap")",
     {Rack("blocks", -20, 20), Rack("mechanisms", -35, 20),
      Station("Covers", "supply", -50, 20, R"("resource": "resources/covers", "amount": 1, "waits": false)"),
      Station("Bench", "bench", -40, -10), Station("Stand", "stand", -15, -20, R"("resource": "resources/engine")"),
      Filler("Bench/Output", "Stand/Shelf")},
     "WorkerMechanicBehaviour",
     90},
    {"Rims",
     R"("@cars/rims")",
     {Rack("old_tire_disk", -35, 20), Station("Press", "converter", -40, -10),
      Station("Stand", "stand", -15, -20, R"("resource": "resources/tire_disk", "capacity": 2)"),
      Filler("Press/Works", "Stand/Shelf")},
     "WorkerMechanicBehaviour",
     90},
};

/// A mechanic cannot go on while the player has one of these.
constexpr std::array partsThatComeBack{ResourceType::CarBattery,     ResourceType::CarBattery_Charged,
                                       ResourceType::OldSpoiler,     ResourceType::TunedSpoiler,
                                       ResourceType::OldFrontBumper, ResourceType::TunedFrontBumper};

class StaffedGarage : public GameTest, public testing::WithParamInterface<Trade> {
protected:
    void Open(int seed) {
        const Trade& trade = GetParam();
        Provide("cars/rims", R"({ "use": "cars/orders/delivery",
                                  "with": { "resource": "resources/tire_disk", "kind": "TireDisk", "count": 2 } })");
        SetRemoteConfig(R"({"ad_config": {"test_ads": true}})");
        settings.app.seed = static_cast<unsigned>(seed);
        whim.seed(static_cast<unsigned>(seed));
        Boot(fmt::format(
            R"([{{ "name": "Bay", "use": "bays/{4}", "position": [20, 0, 15],
                                "with": {{ "index": 0, "stackIndex": 0, "first": [{0}], "cars": [{0}] }} }}, {1}, {2}, {3}])",
            // Off the ways between the stations and the bay: nothing here would replace a car's own part that the
            // player, stopped in the middle of an errand, carries across it.
            trade.cars, Station("Bin", "bin", 0, 35),
            Employee("Mechanic", fmt::format(R"("$type": "{}", "assignedPitStop": "../Bay")", trade.behaviour)),
            fmt::join(trade.objects, ","), trade.name == "Painting" ? "booth" : "lift"));
    }

    static void UpgradeEveryone() {
        for (const auto& station : engine::FindAll<WorkerStation>()) {
            for (const std::string buff : {"fast", "strong", "expert", "trolley"}) {
                station->ApplyUpgrade(engine::Content::Load<PawnBuffSettings>("staff/buffs#" + buff));
            }
        }
    }

    /// Fails as soon as the bay has waited too long for a served car.
    void Run(double seconds, double patience, const std::function<void()>& pastime) {
        const Pitstop& bay = Get<Pitstop>("Bay");
        const double start = Game().Elapsed();
        double lastServed = start;
        int served = bay.CompletedCars();
        while (Game().Elapsed() < start + seconds) {
            pastime();
            if (HasFailure()) return;
            if (std::exchange(served, bay.CompletedCars()) != bay.CompletedCars()) lastServed = Game().Elapsed();
            ASSERT_LT(Game().Elapsed() - lastServed, patience) << "after " << served << " cars\n" << Staff();
        }
        RecordProperty("served", served);
    }

    void LeaveAlone(double seconds) {
        Run(seconds, GetParam().longestOrder, [this] { Wait(1); });
    }

    /// The player does some of the work, drops it at any moment, and gets in the way.
    void BargeIn(double seconds) {
        Run(seconds, 2 * GetParam().longestOrder, [this] {
            Do(fmt::format("autoplay {} on", Between(0.5, 12)));
            StepUpToTheCar();
            Wait(Between(0, 1));
            Walker(Game()).WalkTo({0, 0, -5}, Between(0.3, 3));
            Wait(Between(0, 8));
            if (whim() % 4 == 0) LetTheMechanicFinish();
        });
    }

private:
    double Between(double least, double most) { return std::uniform_real_distribution(least, most)(whim); }

    /// Otherwise the player's own work could hide a stalled worker.
    void LetTheMechanicFinish() {
        Walker(Game()).WalkTo({20, 0, -30}, 10);
        const auto isCarsOwn = [](const auto& item) { return std::ranges::count(partsThatComeBack, item->Type()) > 0; };
        if (std::ranges::any_of(PlayerManager::I()->PlayerInstance()->Inventory()->Items(), isCarsOwn)) return;

        const Pitstop& bay = Get<Pitstop>("Bay");
        const int served = bay.CompletedCars();
        EXPECT_TRUE(Game().WaitUntil([&] { return bay.CompletedCars() > served; }, GetParam().longestOrder)) << Staff();
    }

    void StepUpToTheCar() {
        const auto car = Get<Pitstop>("Bay").PitStopCar();
        if (!car) return;
        const auto parts = car->Object().GetComponentsInChildren<CarSequenceInteractable>();
        Walker(Game()).WalkTo(parts.at(whim() % parts.size())->NavPoint()->Destination(), 4);
    }

    static std::string Staff() {
        std::string report;
        for (const auto& pawn : engine::FindAll<Pawn>()) {
            const engine::Vec3 place = pawn->Object().Position();
            report += fmt::format("{} at {:.1f}, {:.1f}", pawn->Object().Name(), place.x, place.z);
            if (const auto worker = pawn.As<Worker>(); worker && worker->CurrentBehaviour()) {
                const BotBehaviour& behaviour = *worker->CurrentBehaviour();
                report += fmt::format(" in {}", typeid(behaviour).name());
            }
            for (const auto& item : pawn->Inventory()->Items()) report += " " + item->Object().Name();
            report += '\n';
        }
        return report;
    }

    std::mt19937 whim;
};

TEST_P(StaffedGarage, KeepsServingCarsByItself) {
    Open(1);
    LeaveAlone(200);
    UpgradeEveryone();
    LeaveAlone(200);
}

TEST_P(StaffedGarage, KeepsServingCarsWithThePlayerBargingIn) {
    Open(2);
    BargeIn(200);
    UpgradeEveryone();
    BargeIn(200);
}

TEST_P(StaffedGarage, CopesWithCarsThatLeaveInMidJob) {
    Open(3);
    Pitstop& bay = Get<Pitstop>("Bay");
    for (double seconds = 1.5; seconds < 15; seconds += 1.3) {
        ASSERT_TRUE(Game().WaitUntil([&] { return bay.Order() && !bay.PitStopCar()->Completed(); }, 30));
        Wait(seconds);
        if (bay.Order() && !bay.Order()->Completed()) bay.OnOrderCancelled();
        Wait(1);
    }
    LeaveAlone(200);
}

using LongStaffedGarage = StaffedGarage;

// For other seeds, run these with --gtest_random_seed=N.

TEST_P(LongStaffedGarage, ServesCarsForTwoHours) {
    Open(3 + GTEST_FLAG_GET(random_seed));
    LeaveAlone(3600);
    UpgradeEveryone();
    LeaveAlone(3600);
}

TEST_P(LongStaffedGarage, ServesCarsForTwoHoursWithThePlayerBargingIn) {
    Open(4 + GTEST_FLAG_GET(random_seed));
    BargeIn(3600);
    UpgradeEveryone();
    BargeIn(3600);
}

/// A battery car, a mechanic far off, its charger, a bin and a rack of spares closed to mechanics.
class SpareParts : public WorldTest {
protected:
    SpareParts() {
        SetRemoteConfig(R"({"ad_config": {"test_ads": true}})");
        Boot(fmt::format(
            R"([{{ "name": "Bay", "use": "bays/lift", "position": [20, 0, 15],
                                "with": {{ "index": 0, "stackIndex": 0, "first": ["@cars/battery_swap"], "cars": [] }} }},
                             {}, {}, {},
                             {{ "name": "Mechanic", "use": "staff/station", "position": [-60, 0, -40],
                                "with": {{ "job": {{ "workerStation": ".", "$type": "WorkerMechanicBehaviour",
                                                     "assignedPitStop": "../Bay" }} }} }}])",
            Station("Bin", "bin", -5, 20), Station("Charger", "charger", -20, 20),
            Station("Spares", "rack", -45, 20, R"("resource": "resources/car_battery", "mechanics": false)")));
        EXPECT_TRUE(Game().WaitUntil([&] { return Bay().Order() && Bay().PitStopCar(); }, 30));
    }

    const Pitstop& Bay() { return Get<Pitstop>("Bay"); }
    /// Where the car hands its battery over.
    CarSequenceInteractable& Hold() {
        return *Bay().PitStopCar()->Object().GetComponentsInChildren<CarSequenceInteractable>().at(0);
    }
    static const PawnStackInventory& Hands() { return *ThePlayer().Inventory(); }
};

TEST_F(SpareParts, AMechanicFetchesASpareOfTheOldPartThatThePlayerBinned) {
    // The player is at the car well before the mechanic, takes the battery out and bins it.
    Walker(Game()).WalkTo(Hold().NavPoint()->Destination(), 5,
                          [&] { return Hands().ContainsItemType(ResourceType::CarBattery); });
    ASSERT_TRUE(Game().WaitUntil([&] { return Hands().ContainsItemType(ResourceType::CarBattery); }, 5));
    Walker(Game()).WalkTo(Object("Bin").Position(), 10, [&] { return Hands().IsEmpty(); });
    ASSERT_TRUE(Game().WaitUntil([&] { return Hands().IsEmpty(); }, 5));

    EXPECT_TRUE(Game().WaitUntil([&] { return Bay().CompletedCars() > 0; }, 90));
}

TEST_F(SpareParts, NoneIsFetchedForAPartThatFellBeforeAPlayerWithNoRoomAndItStillServes) {
    const auto spares = CountRaises(Get<ResourceHolder>("Spares").onTakeResource);
    Give(ThePlayer(), {"tire", "tire", "tire", "tire", "tire"});
    CarSequenceInteractable& hold = Hold();
    Walker(Game()).WalkTo(hold.NavPoint()->Destination(), 10, [&] { return hold.Completed(); });
    ASSERT_TRUE(Game().WaitUntil([&] { return hold.Completed(); }, 5));
    EXPECT_FALSE(Hands().ContainsItemType(ResourceType::CarBattery));

    // While it lies there, and then on its way after the player has made room, it is no lost part.
    Wait(20);
    EXPECT_EQ(*spares, 0);
    engine::Destroy(ThePlayer().Inventory()->TakeItemByType(ResourceType::Tire)->Object());
    ASSERT_TRUE(Game().WaitUntil([&] { return Hands().ContainsItemType(ResourceType::CarBattery); }, 2));
    Walker(Game()).WalkTo(Object("Charger/Works/Give/Stand").Position(), 10,
                          [&] { return !Hands().ContainsItemType(ResourceType::CarBattery); });
    EXPECT_TRUE(Game().WaitUntil([&] { return Bay().CompletedCars() > 0; }, 90));
    EXPECT_EQ(*spares, 0);
}

bool AnythingLoose() {
    return std::ranges::any_of(engine::FindAll<ResourcePickup>(), [](const auto& item) { return item->Loose(); });
}

/// A lift with one car of a kind and no more, a bin, what the car's job needs and the worker who does it.
class OneCar : public WorldTest {
protected:
    OneCar(std::string_view car, const std::vector<std::string>& stations, std::string_view worker) {
        SetRemoteConfig(R"({"ad_config": {"test_ads": true}})");
        Boot(fmt::format(R"([{{ "name": "Bay", "use": "bays/lift", "position": [20, 0, 15],
                                "with": {{ "index": 0, "stackIndex": 0, "first": ["@cars/{}"], "cars": [] }} }},
                             {}, {}, {}])",
                         car, Station("Bin", "bin", 0, 35), fmt::join(stations, ","), worker));
    }
};

/// One car that wants four tyres, its mechanic and a rack of them.
class Leftovers : public OneCar {
protected:
    Leftovers()
        : OneCar("tyres_4", {Rack("tire", -20, 20)},
                 Employee("Mechanic", R"("$type": "WorkerMechanicBehaviour", "assignedPitStop": "../Bay")")) {}
};

TEST_F(Leftovers, AMechanicPutsBackOnTheirFullRackTheTyresOfACarThatLeftAndDropsNone) {
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(engine::FindFirst<Worker>()); }, 10));
    const PawnStackInventory& hands = *engine::FindFirst<Worker>()->Inventory();
    ASSERT_TRUE(Game().WaitUntil([&] { return hands.ContainsItemType(ResourceType::Tire); }, 120));
    const Item tire = *std::ranges::find(hands.Items(), ResourceType::Tire, &ResourcePickup::Type);
    Get<Pitstop>("Bay").OnOrderCancelled();

    const auto& rack = Get<ResourceHolder>("tire/Shelf");
    ASSERT_TRUE(Game().WaitUntil([&] { return AnythingLoose() || hands.IsEmpty(); }, 60));
    Wait(1);
    EXPECT_FALSE(AnythingLoose());
    ASSERT_TRUE(tire) << "binned";
    EXPECT_EQ(tire->AssignedHolder().Get(), &rack);
    EXPECT_GT(rack.Count(), 12) << "it was full again before the tyres came back";
}

/// A bench's filler, the bench's parts, and a stand for its engines, but no bin and no rack of covers.
class BenchFiller : public WorldTest {
protected:
    BenchFiller() {
        Boot(fmt::format(
            "[{}, {}, {}, {}, {}, {}]", Rack("blocks", -20, 20), Rack("mechanisms", -35, 20),
            Station("Covers", "supply", -50, 20, R"("resource": "resources/covers", "amount": 1, "waits": false)"),
            Station("Bench", "bench", -40, -10),
            Station("Stand", "stand", -15, -20, R"("resource": "resources/engine")"),
            Filler("Bench/Output", "Stand/Shelf")));
    }
};

TEST_F(BenchFiller, KeepsCoversThatTheBenchWantsLaterAndBuildsTheEngineBesideThem) {
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(engine::FindFirst<Worker>()); }, 10));
    Worker& filler = *engine::FindFirst<Worker>();
    Give(filler, {"covers"});
    const auto& stand = Get<ResourceHolder>("Stand/Shelf");
    const int stocked = stand.Count();
    EXPECT_TRUE(Game().WaitUntil(
        [&] { return stand.Count() > stocked && !filler.Inventory()->ContainsItemType(ResourceType::Covers); }, 120));
    EXPECT_FALSE(AnythingLoose());
}

/// A car that wants its front bumper tuned, its tuner, the table and the painter.
class TunersHands : public OneCar {
protected:
    TunersHands()
        : OneCar("bumper_swap",
                 {Station("Table", "tuning_table", -20, 20), Station("Painter", "parts_painter", -40, 20)},
                 Employee("Tuner", R"("$type": "WorkerTuningBehaviour", "assignedPitStop": "../Bay")")) {}
};

// As when the player serves the tuner's car while it goes between the painter and the car. The next car's own part
// must not go on the unpainted one that it still holds: in hands as weak as these it finds no room and falls beside
// the car, and in stronger ones it buries that part where neither the car nor the painter reaches it.
TEST_F(TunersHands, PaintsWhatItStillHoldsFromTheLastCarAndServesTheNext) {
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(engine::FindFirst<Worker>()); }, 10));
    Worker& tuner = *engine::FindFirst<Worker>();
    Give(tuner, {"tuned_front_bumper", "tuned_front_bumper"});
    tuner.Inventory()->Items().front()->SetReady(false);

    EXPECT_TRUE(Game().WaitUntil([&] { return Get<Pitstop>("Bay").CompletedCars() > 0; }, 120));
    EXPECT_FALSE(AnythingLoose());
}

// As when the player serves the tuner's car with a part of their own while it brings the one that it painted. Were the
// next car's own part tuned as well, the car would take the unpainted one from the top of its hands and leave the
// painted one below for good; with every such car one more is left, until a car's old part finds no room and falls.
TEST_F(TunersHands, FitsThePaintedPartThatItStillHoldsAndBinsTheCarsOwn) {
    ASSERT_TRUE(Game().WaitUntil([] { return static_cast<bool>(engine::FindFirst<Worker>()); }, 10));
    const PawnStackInventory& hands = *engine::FindFirst<Worker>()->Inventory();
    Give(*engine::FindFirst<Worker>(), {"tuned_front_bumper"});

    ASSERT_TRUE(Game().WaitUntil([&] { return Get<Pitstop>("Bay").CompletedCars() > 0; }, 120));
    EXPECT_FALSE(hands.ContainsItemType(ResourceType::TunedFrontBumper));
    EXPECT_TRUE(Game().WaitUntil([&] { return hands.IsEmpty(); }, 60));
    EXPECT_FALSE(AnythingLoose());
}

INSTANTIATE_TEST_SUITE_P(, StaffedGarage, testing::ValuesIn(trades), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, LongStaffedGarage, testing::ValuesIn(trades), testing::PrintToStringParamName());

}  // namespace
