/*
 * Plays out the jobs done on a car in the bay and checks what they take from a pawn, hand to it,
 * show and sound like. A test boots a bay with a chosen car, waits for its order where the work
 * needs one, and then finds the car's parts by their path. Workers are served by calling a part's
 * enter, stay and exit methods directly, whereas the player is mostly placed or walked to the spot
 * so that the running game makes those calls. Time has to pass between an action and its check, as
 * jobs progress with game time. A second fixture follows the arrow that leads the player from one
 * place to the next.
 */
#include <numbers>

#include "cars/jobs/delivery.h"
#include "cars/jobs/job_pointer.h"
#include "cars/jobs/painting.h"
#include "cars/jobs/timed_hold.h"
#include "cars/jobs/tire_change.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system.h"
#include "drive/play/walker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "pawns/actions/pawn_actions.h"
#include "pawns/inventory/carry_inventory_content_ui.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "pawns/navigation/nav_point.h"
#include "pawns/pawn.h"
#include "support/bay_test.h"
#include "world/items/resource_pickup.h"
#include "world/props/transparency_interactable.h"

namespace {

// Holds what the job tests share: a way to keep a pawn at a part, a count of what it carries, and
// an arrow with the point on the floor that it is seen over.
class Jobs : public BayTest {
protected:
    /// What a pawn's actions do while it stands at a part.
    void Stay(CarSequenceInteractable& part, Pawn& pawn, double seconds) {
        // The condition does the work and returns false each time, so the wait runs for its full
        // length and the part is told of the pawn's stay whenever the condition is asked.
        Game().WaitUntil(
            [&] {
                part.OnInteractionStay(pawn);
                return false;
            },
            seconds);
    }
    static int Carried(const Pawn& pawn, ResourceType type) { return pawn.Inventory()->GetResourceAmountByType(type); }

    /// A job's arrow, raised over the floor as the tutorial's are.
    static constexpr const char* ArrowOverTheBay =
        R"(, { "name": "Pointer", "components": { "JobPointer": { "pitstop": "../Bay", "arrow": "Arrow" } },
               "children": [{ "name": "Arrow", "position": [0, 3, 0] }] })";
    /// The floor that the arrow's tip is drawn over: along the camera's line of sight through it.
    engine::Vec3 UnderTheArrow() {
        const engine::Vec3 tip = Object("Pointer/Arrow").Position();
        const engine::Vec3 sight = engine::Camera::Main()->Object().Forward();
        // Follows the sight line from the tip down to height 0. With the tip at height 3 and a
        // sight of (0, -0.6, 0.8), the factor is 3 / 0.6 = 5, which ends on the floor 4 units
        // further along z. The camera has to look downwards, or the division has no useful result.
        return tip + sight * (tip.y / -sight.y);
    }
};

TEST_F(Jobs, APlayerAnywhereOnAWheelsRingIsServedWhicheverWayItFaces) {
    // The ring lies out from the car's flank. A player may stop on any edge of it, facing away.
    for (const auto& [out, across] :
         {std::pair{1.7f, 0.f}, std::pair{0.f, 1.7f}, std::pair{0.f, -1.7f}, std::pair{-0.8f, 0.f}}) {
        SCOPED_TRACE(fmt::format("{} {}", out, across));
        BootWithOrder("tyres_2");
        const auto& wheel = Part<ChangableCarTire>("FrontRight");
        const engine::SceneObject& spot = *wheel.Object().Find("Spot");
        const engine::Vec3 ring = spot.Find("Mark")->Position();
        // The direction from the car's spot to the ring, with its height dropped. The cross
        // product with Up then gives the direction along the flank, so the same offsets work on
        // whichever side of the car the wheel is.
        const engine::Vec3 outwards = engine::Normalized(ring - spot.Position()) * engine::Vec3{1, 0, 1};
        const engine::Vec3 offset = outwards * out + engine::Cross(outwards, engine::Up) * across;
        PutPlayer(ring * engine::Vec3{1, 0, 1} + offset);
        // Looks from the player's place further along the offset, and so away from the ring's
        // middle.
        ThePlayer().Object().LookAt(ThePlayer().Object().Position() + offset);
        Wait(2);
        // Once the old tyre is off there is none left to take, which is how these tests see that a
        // wheel has been served.
        EXPECT_FALSE(wheel.CanTakeOldTire());
    }
}

TEST_F(Jobs, TheArrowIsSeenOverTheRingAndStandingThereServes) {
    // Whatever the job, the arrow's tip is drawn over the ring, and a player who stops on the floor under the tip as
    // the camera shows it, facing any way, is served.
    const struct {
        const char* car;
        const char* part;  ///< Whose ring the arrow must be seen over.
        std::initializer_list<std::string> carried;
    } cases[] = {{"tyres_1", "FrontRight/Spot", {}}, {"oil_1", "Delivery/Spot", {"oil"}}, {"repair", "Hold/Spot", {}}};
    for (const auto& [car, part, carried] : cases) {
        SCOPED_TRACE(car);
        // The bay and the pointer are siblings in the scene, which is why the arrow's markup
        // refers to the bay as "../Bay".
        BootBay("lift", fmt::format(R"("cars": ["@cars/{}"])", car), "", ArrowOverTheBay);
        AwaitOrder();
        Give(ThePlayer(), carried);
        Wait(0.1);
        ASSERT_TRUE(Object("Pointer/Arrow").IsActive());
        const engine::Vec3 ring = TheCar().Object().Find(part)->Find("Mark")->Position() * engine::Vec3{1, 0, 1};
        EXPECT_LT(engine::Distance(UnderTheArrow(), ring), 0.5f);

        // The order and its stage are taken before the player moves, so the later check compares
        // the same order with itself even if the job has ended by then.
        const auto order = Bay().Order();
        const int stage = order->Stage();
        PutPlayer(UnderTheArrow());
        // The direction from the car to the ring, added to the player's own place, turns the
        // player's back to the car.
        ThePlayer().Object().LookAt(ThePlayer().Object().Position() + (ring - TheCar().Object().Position()));
        Wait(4);
        EXPECT_GT(order->Stage(), stage) << "nothing happened where the arrow pointed";
    }
}

TEST_F(Jobs, EveryWorkRingIsDrawnClearOfItsCarAndTheOrder) {
    // Seen down the camera's line of sight, no point of any ring of these cars lies behind the car's box or under the
    // bay's order bubble, wherever on the car the work is.
    for (const char* car : {"tyres_4", "oil_1", "repair", "spoiler_swap", "garages/tuning_yard/cars/exhausts"}) {
        SCOPED_TRACE(car);
        // A name that starts with "garages" is already a full path, while the others lie under
        // "cars/": "oil_1" becomes "@cars/oil_1".
        BootBay("lift",
                fmt::format(R"("cars": ["@{}{}"])", std::string_view(car).starts_with("garages") ? "" : "cars/", car));
        AwaitOrder();
        Wait(1);
        const engine::Camera& camera = *engine::Camera::Main();
        // A ray from a point on the floor towards the camera hits the car's box exactly when the
        // box stands in front of that point.
        const engine::Vec3 towardCamera = -camera.Object().Forward();
        const engine::Volume body = TheCar().GetComponent<engine::BoxCollider>()->WorldVolume();
        const std::optional<engine::widgets::PixelRect> order =
            engine::widgets::ShownRectOf(*Object("Bay/Order/Bubble").GetComponent<engine::Canvas>());
        // Without a visible bubble there would be no rectangle to test the rings against.
        ASSERT_TRUE(order);
        int rings = 0;
        // Inactive parts are included, because the work of a later stage may still be switched
        // off.
        for (const auto& part :
             TheCar().Object().GetComponentsInChildren<CarSequenceInteractable>(engine::Inactive::Include)) {
            const engine::Ref<engine::SceneObject> mark = part->NavPoint()->Object().Find("Mark");
            if (!mark) continue;
            ++rings;
            SCOPED_TRACE(part->Object().Path());
            constexpr float RingRadius = 1.9f;
            // Steps 0 to 15 go round the rim at 22.5 degrees each, so step 4 lies at 90 degrees,
            // or (0, 0, 1.9) from the middle. Step 16 is the middle itself.
            for (int step = 0; step <= 16; ++step) {
                const float angle = static_cast<float>(step) * std::numbers::pi_v<float> / 8;
                const engine::Vec3 point =
                    mark->Position() +
                    (step == 16 ? engine::Zero : engine::Vec3{std::cos(angle), 0, std::sin(angle)} * RingRadius);
                EXPECT_FALSE(body.Raycast({point, towardCamera})) << "behind the car at " << step;
                const engine::Vec2 pixel(camera.WorldToScreenPoint(point));
                // The overlap test takes a rectangle, so the point is widened to a single pixel.
                EXPECT_FALSE(order->Overlaps({pixel, pixel + 1.f})) << "under the order at " << step;
            }
        }
        // Parts without a mark are skipped, so a car with no ring at all would otherwise pass
        // unchecked.
        EXPECT_GT(rings, 0);
    }
}

TEST_F(Jobs, APainterWhoGoesWhereTheArrowPointsPaintsTheWholeCar) {
    BootBay("lift", R"("cars": ["@cars/paint_blue"])", "", ArrowOverTheBay);
    AwaitOrder();
    Give(ThePlayer(), {"spray"});
    const auto order = Bay().Order();
    // One stretch at a time, as a player would: to the floor under the arrow, and then wherever it goes next.
    for (int stop = 0; stop < 40 && Object("Pointer/Arrow").IsActive(); ++stop) {
        // The arrow's place is read afresh at each stop, because painting a stretch moves it on.
        // The limit of 40 stops ends the loop if the arrow does not go out.
        PutPlayer(UnderTheArrow());
        Wait(0.3);
    }
    // Finishing the paint may complete the order or move it to another stage, and either one
    // counts.
    EXPECT_TRUE(order->Completed() || order->Stage() > 0) << "the order stayed at 0/1";
}

TEST_F(Jobs, APainterIsLedAheadRoundTheWholeRingShownFromTheStart) {
    // In the booth that paint jobs come to.
    BootBay("booth", R"("cars": ["@cars/paint_blue"])", "", ArrowOverTheBay);
    AwaitOrder();
    Wait(0.1);
    const auto& ring = Part<CarPaintingInteractable>("Paint/Ring");
    const auto lines = ring.Object().GetComponentsInChildren<engine::LineRenderer>();
    // One line for each stretch of the ring. Sixteen of them make a stretch about 0.3925 radians
    // wide, the step used throughout the painting tests.
    EXPECT_EQ(std::ranges::count_if(lines, [](const auto& line) { return line->Object().IsActive(); }), 16)
        << "the whole ring shows before a stroke is painted";

    const engine::Vec3 centre = ring.Object().Position() * engine::Vec3{1, 0, 1};
    // The bearing runs from positive z towards positive x and jumps between pi and -pi at negative
    // z, which is where the painter starts. The lead is therefore wrapped: bearings of -3.0 and
    // 3.1 differ by -6.1, which the remainder turns into about 0.18.
    const auto bearingOf = [&](engine::Vec3 place) {
        const engine::Vec3 out = place - centre;
        return std::atan2(out.x, out.z);
    };
    Give(ThePlayer(), {"spray"});
    PutPlayer(centre + engine::Vec3{0, 0, -6});
    Wait(0.5);
    // A quarter of the way round at most, and far enough on that the painter has to run.
    const float lead = std::abs(std::remainder(bearingOf(UnderTheArrow()) - bearingOf(ThePlayer().Object().Position()),
                                               2 * std::numbers::pi_v<float>));
    // At least one and a half stretches, or about 0.59 radians. A quarter turn, about 1.57, is the
    // upper limit.
    EXPECT_GT(lead, 1.5f * 0.3925f) << "the arrow waits beside the painter";
    EXPECT_LT(lead, std::numbers::pi_v<float> / 2);

    // Run after it, as a thumb on the joystick does.
    Walker thumb(Game());
    const auto order = Bay().Order();
    Game().WaitUntil(
        [&] {
            // The condition steers as well as tests. The thumb is pushed towards wherever the
            // arrow is at that moment, so the painter's course bends with the ring instead of
            // following one straight line.
            if (Object("Pointer/Arrow").IsActive()) thumb.Push(UnderTheArrow() - ThePlayer().Object().Position());
            return order->Completed() || order->Stage() > 0;
        },
        15);
    EXPECT_TRUE(order->Completed() || order->Stage() > 0) << "the order stayed at 0/1";
}

TEST_F(Jobs, TheSprayPlaysOnlyWhileThePaintAdvances) {
    BootWithOrder("paint_blue");
    const auto& ring = Part<CarPaintingInteractable>("Paint/Ring");
    const engine::AudioSource& spray = *SoundSystem::Instance()->Playback()->HoldSource();
    const auto& mist = *ring.Object().Find("Mist")->GetComponent<engine::ParticleSystem>();
    const engine::Vec3 centre = ring.Object().Position() * engine::Vec3{1, 0, 1};
    const auto standAt = [&](float bearing) {
        // Uses the same bearings as atan2(x, z): pi puts the player at (0, 0, -6) from the ring's
        // middle.
        PutPlayer(centre + engine::Vec3{std::sin(bearing), 0, std::cos(bearing)} * 6.f);
    };
    Give(ThePlayer(), {"spray"});
    standAt(std::numbers::pi_v<float>);
    Wait(0.2);
    EXPECT_TRUE(spray.IsPlaying() && mist.IsPlaying()) << "a first stroke";

    // Long enough for the stretch within reach to be finished, after which a player who stands
    // still has nothing left to paint.
    Wait(2);
    EXPECT_FALSE(spray.IsPlaying()) << "spraying while standing still";
    EXPECT_FALSE(mist.IsPlaying());
    EXPECT_NE(ThePlayer().Actions()->CurrentAction(), PawnAction::AimingPaint);

    for (int stretch = 1; stretch <= 4; ++stretch) {
        // Each stop lies one stretch further on, up to a quarter turn past the start. The check
        // follows after 0.25 seconds, while the new stretch is still being painted.
        standAt(std::numbers::pi_v<float> + static_cast<float>(stretch) * 0.3925f);
        Wait(0.25);
        EXPECT_TRUE(spray.IsPlaying() && mist.IsPlaying()) << "on the way round, at " << stretch;
    }
}

TEST_F(Jobs, ADragWhileATyreComesOffMovesThePlayer) {
    BootWithOrder("tyres_2");
    const auto& wheel = Part<ChangableCarTire>("FrontRight");
    PutPlayer(wheel.Object().Find("Spot/Mark")->Position() * engine::Vec3{1, 0, 1});
    Wait(0.1);
    // The drag proves something only if the removal is still under way when it begins.
    ASSERT_TRUE(wheel.CanTakeOldTire()) << "the tyre is still coming off";
    const engine::Vec3 from = ThePlayer().Object().Position();
    const engine::Vec2 spot{270, 380};
    Game().Touch(engine::TouchPhase::Began, spot);
    // Repeats one point, 50 away from the first touch, as a thumb does that holds the joystick
    // over.
    for (int frame = 0; frame < 30; ++frame) Game().Touch(engine::TouchPhase::Moved, spot + engine::Vec2(0, -50));
    Game().Touch(engine::TouchPhase::Ended, spot);
    EXPECT_GT(engine::Distance(ThePlayer().Object().Position(), from), 5);
}

TEST_F(Jobs, ABrokenOffRemovalKeepsItsProgressForThreeSeconds) {
    BootWithOrder("tyres_2");
    Pawn& worker = MakeWorker();
    // One absence on either side of the three seconds, each tried on a wheel that has not been
    // touched yet.
    for (const auto& [corner, away, resumes] :
         {std::tuple{"FrontRight", 2.5, true}, std::tuple{"RearRight", 3.5, false}}) {
        auto& wheel = Part<ChangableCarTire>(corner);
        wheel.OnInteractionEnter(worker);
        Wait(0.2);
        wheel.OnInteractionExit(worker);
        Wait(away);
        ASSERT_TRUE(wheel.CanTakeOldTire());
        wheel.OnInteractionEnter(worker);
        // With its progress kept, the removal has had 0.2 + 0.17 = 0.37 seconds and is done.
        // Started afresh it has had just 0.17, less than the 0.2 that left the tyre on before.
        Wait(0.17);
        EXPECT_EQ(wheel.CanTakeOldTire(), !resumes);
    }
}

TEST_F(Jobs, WhoeverStaysAtAWheelFinishesTheRemoval) {
    BootWithOrder("tyres_2");
    for (const auto& [corner, firstLeaves] : {std::pair{"FrontRight", false}, std::pair{"RearRight", true}}) {
        auto& wheel = Part<ChangableCarTire>(corner);
        // New workers for each wheel, so that a tyre from the first round cannot be counted in the
        // second.
        Pawn &first = MakeWorker(), &second = MakeWorker();
        wheel.OnInteractionEnter(first);
        wheel.OnInteractionEnter(second);
        // Covers both orders of leaving: the removal must neither end with the pawn that began it
        // nor go to one that has left.
        wheel.OnInteractionExit(firstLeaves ? first : second);
        Wait(0.4);
        EXPECT_EQ(Carried(firstLeaves ? second : first, ResourceType::OldTire), 1) << corner;
    }
}

TEST_F(Jobs, NoTyreGoesOnWhileAnOldOneIsLeftAndAFullStackDropsTheOldOne) {
    BootWithOrder("tyres_2");
    Pawn& worker = MakeWorker();
    Give(worker, {"tire", "tire"});
    auto &front = Part<ChangableCarTire>("FrontRight"), &rear = Part<ChangableCarTire>("RearRight");
    // Fetched while the tyre is still on the wheel, so that it can be followed after it comes off.
    const Item oldTire = front.OldTirePickup();
    const auto visit = [&](ChangableCarTire& wheel) {
        wheel.OnInteractionEnter(worker);
        Wait(0.6);
        wheel.OnInteractionExit(worker);
    };

    visit(front);
    // With two new tyres the worker has no room, so the old one lies loose in the scene, with no
    // parent.
    EXPECT_FALSE(oldTire->Object().Parent());
    // The front wheel is bare now, but the rear one still has its old tyre, so this visit must fit
    // nothing.
    visit(front);
    EXPECT_FALSE(front.Confirmed());

    visit(rear);
    visit(front);
    // Repeating the visit must not use up a second tyre: the worker goes from 2 to 1 and the car
    // counts 1.
    visit(front);
    EXPECT_EQ(Carried(worker, ResourceType::Tire), 1);
    EXPECT_EQ(TheCar().GetCurrentStageResourceAmount(ResourceType::Tire), 1);
    Wait(0.2);
    EXPECT_TRUE(front.Completed());
}

TEST_F(Jobs, AnOldTyreGoesToAPawnWhoseStackIsStillCoolingDown) {
    BootWithOrder("tyres_2");
    // Both wheels finish in the same frame, the second while the stack is still cooling down from the first.
    Pawn& worker = MakeWorker();
    Part<ChangableCarTire>("FrontRight").OnInteractionEnter(worker);
    Part<ChangableCarTire>("RearRight").OnInteractionEnter(worker);
    Wait(0.5);
    // A tyre refused during the cooldown would leave the count at 1.
    EXPECT_EQ(Carried(worker, ResourceType::OldTire), 2);
}

TEST_F(Jobs, AnOldTyreThatFindsNoRoomFallsBeforeThePlayerWhoTakesItOnceThereIsRoom) {
    BootWithOrder("tyres_1");
    auto& wheel = Part<ChangableCarTire>("FrontRight");
    // Five items fill the player's stack, so the old tyre has nowhere to go when it comes off.
    Give(ThePlayer(), {"tire", "tire", "tire", "tire", "tire"});
    Walker(Game()).WalkTo(wheel.NavPoint()->Destination(), 10, [&] { return !wheel.CanTakeOldTire(); });
    ASSERT_FALSE(wheel.CanTakeOldTire());
    EXPECT_EQ(Carried(ThePlayer(), ResourceType::OldTire), 0);
    // The new tyre that goes on makes the room, and the old one lies within reach, not under the car.
    Wait(1.5);
    EXPECT_TRUE(wheel.Completed());
    // One of the five new tyres is on the wheel, which leaves four and room for exactly the old
    // one.
    EXPECT_EQ(Carried(ThePlayer(), ResourceType::Tire), 4);
    EXPECT_EQ(Carried(ThePlayer(), ResourceType::OldTire), 1);
}

TEST_F(Jobs, AHoldUsesUpOneItemSurvivesBystandersAndBreaksAndHandsOneOut) {
    // A hold of one second that uses up oil and gives out its child named "Part", here an old
    // tyre.
    Provide("cars/swap", R"({ "use": "cars/orders/hold", "with": { "seconds": 1, "takes": "Oil", "gives": "Part" },
                              "children": [{ "name": "Part", "use": "items/old_tire" }] })");
    BootWithOrder("swap");
    auto& hold = Part<CarTimeInteractable>("Hold/Spot");
    Pawn &worker = MakeWorker(), &bystander = MakeWorker();
    // Longer than the hold needs, but without oil it must not get anywhere.
    Stay(hold, worker, 1.5);
    ASSERT_FALSE(hold.Completed());

    Give(worker, {"oil", "oil"});
    Stay(hold, worker, 0.3);
    EXPECT_EQ(worker.Actions()->CurrentAction(), PawnAction::RepairingWrench);
    // Somebody else leaving must not stop the worker, whose action goes back to carrying only when
    // the worker itself leaves.
    hold.OnInteractionExit(bystander);
    Stay(hold, worker, 0.3);
    hold.OnInteractionExit(worker);
    EXPECT_EQ(worker.Actions()->CurrentAction(), PawnAction::Carrying);
    Wait(2);
    ASSERT_FALSE(hold.Completed());

    // Two stays of 0.3 seconds came before the break, so 0.6 + 0.7 passes the full second. 0.7
    // alone would fall short, so the progress has to outlast the break.
    Stay(hold, worker, 0.7);
    EXPECT_TRUE(Bay().Order()->Completed());
    EXPECT_EQ(Carried(worker, ResourceType::Oil), 1);
    EXPECT_EQ(Carried(worker, ResourceType::OldTire), 1);
}

TEST_F(Jobs, ADeliveryIsHeldUpByAnUnreadyItemButNotByAnIdler) {
    BootWithOrder("oil_1");
    auto& point = Part<GenericResourceInteractable>("Delivery/Spot");
    Pawn &idler = MakeWorker(), &worker = MakeWorker();
    // The idler arrives first and with empty hands, and must not occupy the point.
    point.OnInteractionStay(idler);
    Give(worker, {"oil", "oil"});
    const Item lowest = worker.Inventory()->Items().front();

    // The worker's other oil is still ready, but the item at the front of the list holds up the
    // delivery, so the amount left stays at 1.
    lowest->SetReady(false);
    Stay(point, worker, 1);
    EXPECT_EQ(point.AmountLeft(), 1);

    lowest->SetReady(true);
    Stay(point, worker, 2);
    EXPECT_TRUE(Bay().Order()->Completed());
    EXPECT_EQ(Carried(worker, ResourceType::Oil), 1);
}

TEST_F(Jobs, OnePawnPaintsAtATimeAndOnlyWhereItStands) {
    BootWithOrder("paint_blue");
    auto& ring = Part<CarPaintingInteractable>("Paint/Ring");
    Pawn &painter = MakeWorker(), &other = MakeWorker();
    Give(painter, {"spray", "spray"});
    // Measured from the origin as atan2(x, z), the two stand at about 0.10 and 0.59 radians, on
    // either side of the first boundary at 0.3925.
    painter.Object().SetPosition({1, 0, 10});
    other.Object().SetPosition({6, 0, 9});

    Stay(ring, painter, 0.5);
    EXPECT_EQ(painter.Actions()->CurrentAction(), PawnAction::AimingPaint);
    Stay(ring, other, 0.5);
    EXPECT_TRUE(ring.IsServing(painter));
    // The first stretch is done and the next open one starts at 0.3925. Had the second pawn been
    // allowed to paint as well, its own stretch would have been under way too.
    EXPECT_NEAR(ring.GetIncompletedSector()->sectorPointFromRad, 0.3925, 1e-4);

    ring.OnInteractionExit(painter);
    Stay(ring, other, 0.5);
    // Once the painter leaves, the other pawn finishes the second stretch and the open one starts
    // at 0.785.
    EXPECT_NEAR(ring.GetIncompletedSector()->sectorPointFromRad, 2 * 0.3925, 1e-4);
    EXPECT_EQ(painter.Actions()->CurrentAction(), PawnAction::Carrying);
    EXPECT_EQ(Carried(painter, ResourceType::Spray), 1);
}

TEST_F(Jobs, APawnThatStaysAtAWheelIsServedAsSoonAsItCanBe) {
    BootBay("lift", R"("cars": ["@cars/tyres_1"])");
    Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
    auto& wheel = Part<ChangableCarTire>("FrontRight");
    Pawn& worker = MakeWorker();
    Give(worker, {"tire"});
    // It arrives while the wheel is still shut, and then neither leaves nor comes again: the old tyre comes off
    // onto its stack, and the new one goes on once the next stage asks for it.
    wheel.OnInteractionEnter(worker);
    // Makes sure that the pawn really did arrive too early; otherwise the enter call alone could
    // have started the removal.
    ASSERT_FALSE(wheel.Active());
    Game().WaitUntil(
        [&] {
            // Repeated stays are all the wheel gets from here on, so it has to pick up the waiting
            // pawn by itself in both stages.
            wheel.OnInteractionStay(worker);
            return wheel.Completed();
        },
        20);
    EXPECT_TRUE(wheel.Completed());
    EXPECT_EQ(Carried(worker, ResourceType::OldTire), 1);
    EXPECT_EQ(Carried(worker, ResourceType::Tire), 0);
}

TEST_F(Jobs, AWheelsRingShowsOnlyWhileThereIsWorkThereNow) {
    BootWithOrder("tyres_2");
    Pawn& worker = MakeWorker();
    auto &front = Part<ChangableCarTire>("FrontRight"), &rear = Part<ChangableCarTire>("RearRight");
    // Looks the mark up at each call, so the result is its state at that moment.
    const auto lit = [&](std::string_view corner) {
        return TheCar().Object().Find(corner)->Find("Spot/Mark")->IsActive();
    };
    const auto visit = [&](ChangableCarTire& wheel, Pawn& pawn) {
        wheel.OnInteractionEnter(pawn);
        Wait(0.6);
        wheel.OnInteractionExit(pawn);
        Wait(0.1);
    };
    Wait(0.1);
    EXPECT_TRUE(lit("FrontRight") && lit("RearRight"));

    visit(front, worker);
    // The front wheel has to wait for the rear one's old tyre, so there is nothing to do at it for
    // now.
    EXPECT_FALSE(lit("FrontRight"));
    EXPECT_TRUE(lit("RearRight"));

    // Once the last old tyre is off, both want a new one.
    visit(rear, worker);
    Wait(0.3);
    EXPECT_TRUE(lit("FrontRight") && lit("RearRight"));

    // The first worker holds old tyres and no new one, so somebody else brings the tyre.
    Pawn& fitter = MakeWorker();
    Give(fitter, {"tire"});
    visit(front, fitter);
    EXPECT_FALSE(lit("FrontRight"));
    EXPECT_TRUE(lit("RearRight"));
}

TEST_F(Jobs, AStackWithNoRoomForTheOldTyreShowsItOnTheCounter) {
    BootWithOrder("tyres_1");
    auto& wheel = Part<ChangableCarTire>("FrontRight");
    const engine::SceneObject& badge = *engine::FindFirst<CarryInventoryContentUI>()->Object().Find("Weight");
    const auto colour = [&] { return badge.GetComponent<engine::Image>()->Color(); };
    const engine::Color normal = colour();
    // Four items leave one place free, so the counter keeps its colour; the fifth takes that place
    // and changes it.
    Give(ThePlayer(), {"tire", "tire", "tire", "tire"});
    EXPECT_EQ(colour(), normal);
    Give(ThePlayer(), {"tire"});
    EXPECT_NE(colour(), normal);

    wheel.OnInteractionEnter(ThePlayer());
    // The largest scale over the time is taken because the counter swells and shrinks again, so a
    // single look afterwards could miss it.
    const float largest = LargestScaleOver(badge, 0.8);
    EXPECT_FALSE(wheel.CanTakeOldTire());
    EXPECT_GT(largest, 1.1);
}

TEST_F(Jobs, APartThatFindsFullHandsComesDownWithinReachAndTheFullStackSaysSoOverThePlayer) {
    BootWithOrder("spoiler_swap");
    auto& hold = Part<CarTimeInteractable>("Hold/Spot");
    const engine::Ref<engine::SceneObject> full = ThePlayer().Object().Find("Full");
    ASSERT_TRUE(full);
    Give(ThePlayer(), {"old_spoiler", "old_spoiler", "old_spoiler", "old_spoiler"});
    Wait(0.1);
    EXPECT_FALSE(full->IsActive()) << "with room for one more";
    Give(ThePlayer(), {"old_spoiler"});
    Wait(0.1);
    EXPECT_TRUE(full->IsActive());

    // Found by its path under the car, and so before the hold takes it off.
    const Item own = TheCar().Object().Find("OldPart")->GetComponent<ResourcePickup>();
    Walker(Game()).WalkTo(hold.NavPoint()->Destination(), 10, [&] { return hold.Completed(); });
    // The walk may end on arrival, before the hold has run its time, so a few more seconds are
    // allowed.
    Game().WaitUntil([&] { return hold.Completed(); }, 3);
    Wait(1);
    EXPECT_TRUE(hold.Completed()) << "the car's own part stayed on";
    EXPECT_FALSE(own->Object().Parent());
    // Measured along the floor, so the height at which the part lies does not count.
    EXPECT_LT(engine::Length(engine::Flat(own->Object().Position() - ThePlayer().Object().Position())), 3)
        << "out of the player's reach";
    EXPECT_TRUE(full->IsActive());
}

TEST_F(Jobs, APawnAlreadyBesideTheCarSeesThroughItWhenTheTyreChangeBegins) {
    BootBay("lift", R"("cars": ["@cars/tyres_1"])");
    Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
    auto& zone = Part<TransparencyInteractable>("Tyres/SeeThrough");
    const engine::Ref<engine::MeshRenderer> body =
        TheCar().Object().Find("Hatchback")->GetComponent<engine::MeshRenderer>();
    // The one enter call comes before the order does. Afterwards the zone hears only of the pawn
    // staying, and that has to be enough to make the car see-through.
    zone.OnInteractionEnter(ThePlayer());
    AwaitOrder();
    Game().WaitUntil(
        [&] {
            zone.OnInteractionStay(ThePlayer());
            return false;
        },
        0.5);
    EXPECT_LT(body->GetColor().a, 1);
}

}  // namespace

/// A job step over the bay, and a rack of oil off to one side.
class JobArrow : public BayTest {
protected:
    // Booting in the constructor means that both tests begin with the car still on its way.
    JobArrow() {
        BootBay(
            "lift", R"("cars": ["@cars/oil_1"])", "",
            R"(, { "name": "OilRack", "use": "stations/rack", "position": [30, 0, -10], "with": { "resource": "resources/oil", "interval": 0.2 } },
                     { "name": "Step", "use": "tutorial/job_step", "with": { "bay": "../Bay" } })");
    }
    static engine::Vec3 Flat(engine::Vec3 place) { return {place.x, 0, place.z}; }
    /// The floor that the arrow is seen over, along the line of sight; none while it is hidden.
    std::optional<engine::Vec3> Arrow() {
        const engine::SceneObject& pointer = Object("Step/Pointer");
        // A hidden arrow gives no place at all, so a test can tell it apart from one in the wrong
        // place.
        if (!pointer.IsActive()) return std::nullopt;
        const engine::Vec3 sight = engine::Camera::Main()->Object().Forward();
        return Flat(pointer.Position() + sight * (pointer.Position().y / -sight.y));
    }
    void ExpectArrowAt(engine::Vec3 place, const char* what) {
        const auto arrow = Arrow();
        // A failure here leaves just this helper, before the empty value is read; the calling test
        // goes on.
        ASSERT_TRUE(arrow) << what;
        EXPECT_LT(engine::Distance(*arrow, Flat(place)), 0.5) << what;
    }
};

TEST_F(JobArrow, LeadsFromTheArrivingCarToTheShelfWithWhatTheJobWantsAndThenToTheCar) {
    Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
    Wait(0.1);
    ExpectArrowAt(TheCar().Object().Position(), "over the car as it drives in");

    AwaitOrder();
    // The shelf starts empty and fills over time, so the arrow is checked once there is oil to
    // fetch.
    Await([this] { return !Get<ResourceHolder>("OilRack/Shelf").IsEmpty(); });
    Wait(0.1);
    ExpectArrowAt(Object("OilRack/Shelf/Take").Position(), "at the shelf, while the player has no oil");

    Give(ThePlayer(), {"oil"});
    Wait(0.1);
    ExpectArrowAt(TheCar().Object().Find("Delivery/Spot")->Find("Mark")->Position(), "on the ring where the oil goes");

    // Switches off the whole bay while the player still carries oil that the job wants, so the
    // arrow has to go because of the bay alone.
    Object("Bay").SetActive(false);
    Wait(0.1);
    EXPECT_FALSE(Arrow()) << "a bay that is not built wants nobody";
}

// A lesson switches its arrow on in the frame in which a car comes into its bay: the frame drawn next shows it.
TEST_F(JobArrow, ShowsOverItsPlaceAsSoonAsItIsSwitchedOn) {
    Await([this] { return static_cast<bool>(Bay().PitStopCar()); });
    Wait(0.1);
    JobPointer& pointer = Get<JobPointer>("Step");
    pointer.SetEnabled(false);
    Wait(0.1);
    // The car is moved while the pointer is off. A place remembered from before would be 4 units
    // out, far beyond the 0.5 that the check allows.
    TheCar().Object().SetPosition(TheCar().Object().Position() + engine::Vec3{4, 0, 0});
    pointer.SetEnabled(true);
    ExpectArrowAt(TheCar().Object().Position(), "over the car, before another frame has run");
}
