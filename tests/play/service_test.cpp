/*
 * Takes cars through a bay in the booted game and checks what the work pays, at two frame rates.
 * The single-car tests receive one car, walk the player between stations and the car's spots, wait
 * for the work to run, and end by comparing notes, wallet and scene. A bay must be open before its
 * car, order bubble or cash is asked for. Two longer tests follow: one takes a wash through
 * breakdown and mending, the other watches object and routine counts for growth.
 */
#include <algorithm>

#include <fmt/core.h>

#include "drive/play/walker.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "support/bay_test.h"
#include "world/items/resource_pickup.h"

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

namespace {

// The leading comma lets this continue a list already begun. Whatever a test passes as `others` is
// appended to it, so that needs a leading comma too.
constexpr const char* Supplies = R"(,
    { "name": "Tyres", "use": "stations/rack", "position": [-24, 0, -30] },
    { "name": "Oil", "use": "stations/rack", "position": [-10, 0, -30], "with": { "resource": "resources/oil" } },
    { "name": "Spray", "use": "stations/rack", "position": [10, 0, -30], "with": { "resource": "resources/spray" } },
    { "name": "Bin", "use": "stations/bin", "position": [-24, 0, -14] })";

/// Everything here is done by touches. The parameter is the frame rate, which is also that of the physics.
class Service : public BayTest, public testing::WithParamInterface<int> {
protected:
    void Open(const std::string& bay, const std::string& with, const std::string& others = "") {
        BootBay(bay, with, "", Supplies + others);
        engine::Screen::SetTargetFrameRate(GetParam());
        engine::Time::SetPhysicsStep(1.f / static_cast<float>(GetParam()));
    }
    // With "cars" empty no second car follows the first, which is why ExpectPay can demand that no
    // Car or Client is left.
    void Receive(const std::string& car, const std::string& bay = "lift") {
        Open(bay, fmt::format(R"("first": ["@cars/{}"], "cars": [])", car));
        AwaitOrder();
    }

    void Visit(const std::string& station) {
        Do("walk " + PathOf(station));
        Wait(1.5);
    }
    // The spot is looked up on the car in the bay, so the car must still be parked there.
    void WorkAt(std::string_view spot, double seconds) {
        Do("walk " + TheCar().Object().Find(spot)->Find("Reach")->Path());
        Wait(seconds);
    }
    void WalkRoundTheCar() {
        Walker walker(Game());
        // From 180 to 580 degrees is 400, so the walk overlaps its own start by 40 and leaves no
        // gap in the circle.
        for (int degrees = 180; degrees <= 580; degrees += 20) {
            ASSERT_TRUE(walker.WalkTo(engine::Euler(0, static_cast<float>(degrees), 0) * engine::Forward * 10.f, 10));
        }
    }
    // Joins the order's labels, each ended by a semicolon; an empty string means that no order is
    // showing.
    std::string Bubble() {
        std::string shown;
        const engine::Json reply = Do("texts");
        for (const engine::Json& label : reply["texts"].Items()) {
            if (label["path"].AsString().starts_with(PathOf("Bay/Order"))) shown += label["text"].AsString() + ";";
        }
        return shown;
    }

    /// The car leaves `count` notes of `value`, and one of `rest` unless that is 0; the player collects them.
    void ExpectPay(int count, int value, int rest = 0) {
        Await([this] { return !Cash().GetStoredItems().empty(); });
        // Round brackets matter: (10, 2) makes ten notes of 2, where braces would make the two
        // numbers 10 and 2.
        std::vector<int> expected(static_cast<std::size_t>(count), value), notes;
        if (rest > 0) expected.push_back(rest);
        for (const Item& note : Cash().GetStoredItems()) notes.push_back(note->ResourceValue());
        EXPECT_THAT(notes, UnorderedElementsAreArray(expected));

        Visit("Bay/Cash");
        Wait(3);
        // The sum is exact, so the wallet must start empty: ten notes of 2 have to give 20.
        EXPECT_EQ(Money(), count * value + rest);
        EXPECT_EQ(Bubble(), "");
        EXPECT_TRUE(Do("find Car")["objects"].Items().empty());
        EXPECT_TRUE(Do("find Client")["objects"].Items().empty());
    }
};

INSTANTIATE_TEST_SUITE_P(BothRates, Service, testing::Values(60, 30), testing::PrintToStringParamName());

TEST_P(Service, TyresComeOffAndGoOnAndThenTheOilIsFilled) {
    Receive("tyres_and_oil");
    EXPECT_EQ(Bubble(), R"(0<size=50%>/2</size><sprite="LevelResources/OldTire" index=0>;1/3;)");
    for (const char* wheel : {"FrontRight/Spot", "RearRight/Spot"}) WorkAt(wheel, 0.8);
    EXPECT_THAT(Bubble(), HasSubstr("LevelResources/Tire"));

    Visit("Bin");
    Visit("Tyres");
    for (const char* wheel : {"FrontRight/Spot", "RearRight/Spot"}) WorkAt(wheel, 0.3);
    EXPECT_THAT(Bubble(), HasSubstr("Checkmark"));

    Visit("Oil");
    EXPECT_THAT(Bubble(), HasSubstr("3/3"));
    WorkAt("Oil/Spot", 1);
    ExpectPay(10, 2);
}

TEST_P(Service, OilIsPouredCanByCan) {
    Receive("oil_3");
    Visit("Oil");
    WorkAt("Delivery/Spot", 3);
    ExpectPay(12, 2);
}

TEST_P(Service, ARepairTakesAHold) {
    Receive("repair");
    WorkAt("Hold/Spot", 2.5);
    ExpectPay(14, 1);
}

TEST_P(Service, PaintingTakesACanAndAWalkRoundTheCar) {
    Receive("paint_blue", "booth");
    const engine::Ref<engine::MeshRenderer> body = TheCar().GetCar()->BodyMeshRenderer();
    WalkRoundTheCar();
    // The first round is made without a can and must not count; otherwise the second would prove
    // nothing.
    ASSERT_FALSE(Bay().Order()->Completed());

    Visit("Spray");
    WalkRoundTheCar();
    Wait(0.4);
    EXPECT_EQ(body->Paint().Hex(), "2F86F0");
    ExpectPay(10, 3);
}

TEST_P(Service, TheWashRunsByItself) {
    Receive("wash", "wash");
    // The bin is just somewhere to walk to; nothing is done at the car.
    Do("walk " + PathOf("Bin"));
    ExpectPay(12, 1);
}

TEST_P(Service, AWornOutWashStaysEmptyUntilThePlayerMendsIt) {
    // The minimum lies above the maximum here, and a breakdown is still expected after every
    // second car.
    SetRemoteConfig(R"({"game_config": {"numberOfClientsServedBeforeCarWashBreakMin": 9,
                                        "numberOfClientsServedBeforeCarWashBreakMax": 2}})");
    Open("wash", R"("zone": "Zone1")");
    const auto breakdowns = CountRaises(Bay().onPitstopBroke);
    for (const int round : {1, 2}) {
        Do("walk " + PathOf("Bin"));
        // A total of exactly 2, then 4, after a whole minute shows that no car was served while
        // the wash was broken.
        Wait(60);
        EXPECT_EQ(Bay().CompletedCars(), 2 * round);
        EXPECT_EQ(*breakdowns, round);
        Do("walk " + PathOf("Bay/Repair"));
        Wait(2.5);
        EXPECT_EQ(std::ssize(AnalyticsEvents("pitstop_fixed")), round);
    }
}

TEST_P(Service, TwoHundredCarsPassThroughTwoBaysAndLeaveNothingBehind) {
    Open("lift", R"("cars": ["@cars/tyres_1", "@cars/tyres_4", "@cars/oil_2", "@cars/tyres_and_oil", "@cars/repair"])",
         R"(, { "name": "Booth", "use": "bays/booth", "position": [34, 0, 0],
                "with": { "index": 4, "stackIndex": 1, "cars": ["@cars/paint_pink", "@cars/repair_and_oil"] } })");
    Pitstop& booth = Get<Pitstop>("Booth");

    // What is in flight or on the stacks comes and goes, but the least that there is must not creep up.
    std::vector<std::int64_t> objects, routines;
    // Both bays must serve at least one more car in each pass, so a stuck bay fails the test
    // instead of looping for ever.
    while (Bay().CompletedCars() + booth.CompletedCars() < 200) {
        const int liftBefore = Bay().CompletedCars(), boothBefore = booth.CompletedCars();
        Do("autoplay 180 on");
        ASSERT_GT(Bay().CompletedCars(), liftBefore);
        ASSERT_GT(booth.CompletedCars(), boothBefore);
        const engine::Json stats = Game().Stats();
        objects.push_back(stats["objects"].AsInteger());
        routines.push_back(stats["routines"].AsInteger());
    }
    // Sets the lowest count of the last third against the highest of the first. If the first third
    // peaks at 104 and the last dips to 101, growth is -3 and passes. It takes three samples or
    // more to fill a third.
    const auto growth = [](std::span<const std::int64_t> counts) {
        return std::ranges::min(counts.last(counts.size() / 3)) - std::ranges::max(counts.first(counts.size() / 3));
    };
    EXPECT_LE(growth(objects), 0);
    EXPECT_LE(growth(routines), 0);
    EXPECT_GT(Money(), 2000);
}

}  // namespace
