/*
 * Plays the pastimes of a garage as a player would, by walking, tapping and pushing the joystick,
 * and then checks the scene, the wallet and the camera. A joystick gesture is Press, any number of
 * Push frames, and LetGo, in that order. Tests of physics boot through BootAtRate and run at two
 * frame rates, and the races build on the same fixture. Most checks come after a wait, since what
 * they look at unfolds over frames.
 */
#include <algorithm>

#include "cars/races/race.h"
#include "cars/races/race_manager.h"
#include "cars/races/racer.h"
#include "cars/vehicles/moving_crane.h"
#include "cars/vehicles/vehicle_car.h"
#include "core/sound/audio_source_playback.h"
#include "core/sound/sound_system.h"
#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/screen.h"
#include "engine/render/camera_rig.h"
#include "engine/render/mesh_renderer.h"
#include "engine/widgets/text.h"
#include "pawns/player/player.h"
#include "support/world_test.h"
#include "ui/camera/camera_manager.h"
#include "ui/debug/debug_panel.h"
#include "ui/screens/game_ui.h"
#include "world/pastimes/ball_game.h"
#include "world/pastimes/decorations.h"
#include "world/trash/magnet.h"

namespace {

using engine::TouchPhase;
using engine::Vec3;
using namespace World::Decorations;

class Pastimes : public WorldTest {
protected:
    static constexpr engine::Vec2 thumb{270, 400};

    void Walk(std::string_view path) { Do("walk " + PathOf(path)); }
    void Tap(std::string_view path) {
        Do("tap " + PathOf(path));
        Game().Frame();
    }
    void Press() { Game().Touch(TouchPhase::Began, thumb); }
    /// With a frame to spare, as the controls ignore a new finger until the screen has been free.
    void LetGo() {
        Game().Touch(TouchPhase::Ended, thumb);
        Game().Frame();
    }
    /// One frame of the joystick pushed the way that `direction` lies in the world.
    void Push(Vec3 direction, float pixels = 100) {
        // Undoing the camera's yaw turns a world direction into a screen one. With an unturned
        // camera, (0, 0, 1) moves the finger from {270, 400} to {270, 500}. Height and length of
        // the direction drop out, so `pixels` alone sets how far the stick is pushed.
        const float cameraYaw = CameraManager::I()->Camera()->Object().EulerAngles().y;
        const Vec3 onScreen = engine::Euler(0, -cameraYaw, 0) * engine::Normalized(engine::Flat(direction));
        Game().Touch(TouchPhase::Moved, thumb + engine::Vec2(onScreen.x, onScreen.z) * pixels);
    }
    /// Keeps pushing until `done`, and tells whether that came within `seconds`.
    bool PushUntil(const std::function<Vec3()>& direction, const std::function<bool()>& done, double seconds) {
        // The direction is asked for anew each frame, so a moving target is followed. When `done`
        // holds from the start, nothing is pushed.
        for (const double end = Game().Elapsed() + seconds; !done() && Game().Elapsed() < end;) Push(direction());
        return done();
    }

    void Board(const std::string& vehicle) {
        // Boarding takes two steps, standing at the door and tapping the prompt's button, with a
        // moment between them for the prompt.
        Walk(vehicle + "/Door");
        Wait(0.3);
        Tap(vehicle + "/Prompt/Canvas/Button");
        ASSERT_TRUE(ThePlayer().OccupiedVehicle());
    }
    void ExpectToWalkOn() {
        Walk("PlayerSpawn");
        // The distance is taken from the world's origin, so the spawn point has to lie near it.
        EXPECT_LT(engine::Length(ThePlayer().Object().Position()), 3);
        EXPECT_EQ(&Followed(), &ThePlayer().Object());
    }
    static engine::SceneObject& Followed() {
        // Goes through the camera that is live now, so it changes with every switch of view.
        // Callers compare addresses, which tells one object from another of the same name.
        return *CameraManager::I()->Camera()->GetComponent<engine::CameraRig>()->Live()->Follow();
    }
};

/// At the frame and physics rates of fast and of slow devices.
class PastimesAtRate : public Pastimes, public testing::WithParamInterface<int> {
protected:
    void BootAtRate(const std::string& objects) {
        Boot(objects);
        engine::Screen::SetTargetFrameRate(GetParam());
        // One physics step lasts as long as one frame, 1/60 or 1/30 of a second.
        engine::Time::SetPhysicsStep(1.f / static_cast<float>(GetParam()));
    }
};
INSTANTIATE_TEST_SUITE_P(, PastimesAtRate, testing::Values(60, 30), testing::PrintToStringParamName());

TEST_F(Pastimes, TheLampAndTheTelevisionGoRoundTheirChoices) {
    Boot(
        R"([{ "name": "Lamp", "use": "pastimes/lamp", "position": [0, 0, 15], "with": { "colors": ["white", "black"] } },
             { "name": "TV", "use": "pastimes/television", "position": [20, 0, 15] }])");
    const auto glow = [&] { return Get<engine::MeshRenderer>("Lamp/Shade").GetColor(); };
    EXPECT_EQ(glow(), engine::White);
    Walk("Lamp/Spot");
    EXPECT_TRUE(Game().WaitUntil([&] { return glow() == engine::Black; }, 2));
    // With two colours the second change wraps round to the first, without the player leaving the
    // spot.
    EXPECT_TRUE(Game().WaitUntil([&] { return glow() == engine::White; }, 2));

    Walk("TV/Spot");
    EXPECT_TRUE(Game().WaitUntil([&] { return Object("TV/Racing").IsActive(); }, 2));
    EXPECT_FALSE(Object("TV/Football").IsActive());
    EXPECT_TRUE(Game().WaitUntil([&] { return Object("TV/Football").IsActive(); }, 8));
}

TEST_F(Pastimes, ARadioThatIsBuiltLaterDancesAndSkipsOneTrackAVisit) {
    Boot(R"([{ "name": "Radio", "use": "pastimes/radio", "position": [0, 0, 15], "active": false }])");
    // Booted inactive and switched on afterwards, as happens to something built during play.
    Object("Radio").SetActive(true);
    EXPECT_TRUE(Object("Radio/Tune").IsActive());
    Wait(0.5);
    EXPECT_EQ(Get<engine::Animator>("Radio/Set").CurrentState(), "On");

    // With the music stopped first, music heard after the visit must have been started by it.
    SoundSystem::Instance()->StopMusic();
    Walk("Radio/Spot");
    Wait(5);
    EXPECT_TRUE(SoundSystem::Instance()->Playback()->MusicPlaying());
    EXPECT_FALSE(Object("Radio/Tune").IsActive());
    EXPECT_TRUE(Object("Radio/Hearts").IsActive());
}

TEST_F(Pastimes, TheSlotMachinePaysOnceASpinEvenWhilePausedAndNotAsEarnings) {
    // All three prizes are 7, so the sum is known whatever the spin draws.
    Boot(R"([{ "name": "Slots", "use": "pastimes/slot_machine", "position": [0, 0, 15],
               "with": { "small": 7, "medium": 7, "jackpot": 7 } }])");
    auto& machine = Get<SlotMachineInteractable>("Slots");
    Walk("Slots/Spot");
    ASSERT_TRUE(Game().WaitUntil([&] { return machine.Completed(); }, 3));
    // A second completion while the reels still turn must not pay again, or the wallet would end
    // at 14.
    machine.Activate(false);
    machine.Complete();

    // With game time stopped, the spin must still run on real time: nothing after 2.3 seconds, the
    // prize by 4.6.
    engine::Time::SetScale(0);
    Wait(2.3);
    EXPECT_EQ(Money(), 0);
    Wait(2.3);
    EXPECT_EQ(Money(), 7);
    // The prize reaches the wallet but is left out of the total earned.
    EXPECT_EQ(Profile().GetResourceSaveByType(ResourceType::Money).earnedTotal, 0);
    EXPECT_TRUE(machine.Active());
}

TEST_F(Pastimes, AToyWithAnEmptyListLogsItAndCarriesOn) {
    Boot(R"([{ "name": "Lamp", "use": "pastimes/lamp", "position": [0, 0, 20], "with": { "colors": [] } },
        { "name": "TV", "use": "pastimes/television", "position": [0, 0, 30], "components": { "TVInteractable": { "tvChannels": [] } } },
        { "name": "Radio", "use": "pastimes/radio", "position": [0, 0, 40], "components": { "RadioInteractable": { "channels": [] } } },
        { "name": "Slots", "use": "pastimes/slot_machine", "position": [0, 0, 50], "components": { "SlotMachineInteractable": { "rewards": [] } } }])");
    // Completes each toy directly, without a walk to it, so that its empty list is reached at
    // once.
    for (const char* toy : {"Lamp", "TV", "Radio", "Slots"}) Get<GenericTimeInteractable>(toy).Complete();
    Wait(5);
    for (const char* list : {"\"colors\"", "\"tvChannels\"", "\"channels\"", "\"rewards\""}) {
        EXPECT_GT(log.Take(list), 0) << list;
    }
    // With no reward to give, the machine must still become ready for another spin.
    EXPECT_TRUE(Get<GenericTimeInteractable>("Slots").Active());
}

TEST_P(PastimesAtRate, AGoalPaysOnceAndThrowsTheBallBackOntoThePitch) {
    BootAtRate(R"([{ "name": "Prizes", "use": "stations/money_stack", "position": [-30, 0, 0], "with": { "index": 0 } },
        { "name": "Pitch", "use": "pastimes/ball_game", "position": [0, 0, 6], "with": { "stack": "../Prizes" } }])");
    const engine::SceneObject& ball = Object("Pitch/Ball");
    const auto& body = Get<engine::RigidBody>("Pitch/Ball");
    Press();
    // The ball rolls when touched, so the way to it is worked out every frame. Its body turning
    // kinematic is taken as the sign of a goal.
    ASSERT_TRUE(PushUntil([&] { return ball.Position() - ThePlayer().Object().Position(); },
                          [&] { return body.IsKinematic(); }, 8));
    LetGo();

    Wait(10);
    // Ten seconds leave time for a second payment to show, and the stack must still be worth one
    // goal.
    EXPECT_EQ(WorthOf(Get<ResourceHolder>("Prizes")), 25);
    EXPECT_EQ(AnalyticsEvents("event_goal").size(), 1U);
    // Measured in the pitch's own space, so the result does not depend on where the pitch stands.
    EXPECT_NEAR(ball.LocalPosition().y, 1.5, 0.2);
    EXPECT_LT(std::abs(ball.LocalPosition().z), 16);
}

TEST_P(PastimesAtRate, ThePlayerDrivesALoopWithoutTippingOverAndGetsOut) {
    BootAtRate(R"([{ "name": "Buggy", "use": "pastimes/buggy", "position": [15, 0, 0] }])");
    const engine::SceneObject& buggy = Object("Buggy");
    Board("Buggy");
    Press();
    ASSERT_TRUE(PushUntil([] { return engine::Forward; }, [&] { return buggy.Position().z > 30; }, 3));
    EXPECT_EQ(&Followed(), &buggy);

    float turned = 0;
    float upright = 1;
    for (const double end = Game().Elapsed() + 12; turned < 360 && Game().Elapsed() < end;) {
        const Vec3 heading = engine::Flat(buggy.Forward());
        // Aiming 45 degrees to the right of the current heading keeps the car turning for as long
        // as it is pushed.
        Push(buggy.Forward() + buggy.Right());
        // Summing the small turn of each frame lets the total reach 360, which one angle between
        // two headings cannot: it ends at 180. Turning back the other way subtracts.
        turned += engine::SignedAngle(heading, engine::Flat(buggy.Forward()), engine::Up);
        // Keeps the worst moment of the drive. The height of the up vector is the cosine of the
        // tilt, so 0.97 allows about 14 degrees.
        upright = std::min(upright, buggy.Up().y);
    }
    EXPECT_GE(turned, 360);
    EXPECT_GT(upright, 0.97);

    LetGo();
    Wait(7);
    EXPECT_LT(engine::Length(Get<engine::RigidBody>("Buggy").Velocity()), 0.2);
    // The player has travelled with the car and still sits exactly in the seat.
    EXPECT_LT(engine::Distance(ThePlayer().Object().Position(), Object("Buggy/Seat").Position()), 0.01);
    Tap("Garage/GameUI/Gameplay/ExitVehicle");
    EXPECT_FALSE(ThePlayer().OccupiedVehicle());
    ExpectToWalkOn();
}

TEST_F(Pastimes, AFocusWhileDrivingFliesBackToTheCarAndItsView) {
    Boot(
        R"([{ "name": "Buggy", "use": "pastimes/buggy", "position": [15, 0, 0] }, { "name": "Lift", "position": [60, 0, 0] }])");
    Board("Buggy");
    const auto live = [] {
        return CameraManager::I()->Camera()->GetComponent<engine::CameraRig>()->Live()->Object().Name();
    };
    // The camera's name is kept as well as its target, since another view could follow the same
    // car.
    const std::string driving = live();
    CameraManager::I()->SetFocusCutscene({.target = Object("Lift")}, true);
    Wait(1);
    EXPECT_EQ(&Followed(), &Object("Lift"));
    Wait(2.5);
    EXPECT_EQ(live(), driving);
    EXPECT_EQ(&Followed(), &Object("Buggy"));
}

TEST_F(Pastimes, APawnThatIsThrownOutOfItsSeatIsOnFootAgain) {
    Boot(R"([{ "name": "Buggy", "use": "pastimes/buggy", "position": [15, 0, 0] }])");
    auto& buggy = Get<Vehicle>("Buggy");
    Board("Buggy");
    Pawn& worker = MakeWorker();
    // The worker is not in the car when it is told to leave, and then asks for the passenger seat.
    // Neither may unseat the player at the wheel.
    buggy.PawnExit(worker);
    buggy.TryPawnEnter(worker, VehicleInteriorSeatType::Passenger);
    EXPECT_TRUE(ThePlayer().OccupiedVehicle());

    // Taking the driver's seat is what puts the player out. The prompt stays hidden, as the seat
    // is occupied again.
    buggy.TryPawnEnter(worker, VehicleInteriorSeatType::Driver);
    EXPECT_TRUE(worker.OccupiedVehicle());
    Wait(0.5);
    EXPECT_FALSE(Object("Buggy/Prompt").IsActive());
    ExpectToWalkOn();
}

TEST_P(PastimesAtRate, TheCraneGathersScrapAsFastAsTheJoystickIsPushedFar) {
    BootAtRate(R"([{ "name": "Yard", "use": "pastimes/scrap_yard", "position": [0, 0, 32] }])");
    const engine::SceneObject& crane = Object("Yard/Crane");
    const engine::SceneObject& swarm = Object("Yard/Crane/Magnet/Swarm");
    const auto speed = [&] { return engine::Length(Get<engine::RigidBody>("Yard/Crane").Velocity()); };
    Board("Yard/Crane");
    EXPECT_EQ(swarm.ChildCount(), 0);

    Press();
    // Five frames at each push let the speed settle. Twice the push must give twice the speed: 3
    // at 20 pixels means 5.5 to 6.5 at 40.
    for (int frame = 0; frame < 5; ++frame) Push(engine::Forward, 20);
    const float creeping = speed();
    for (int frame = 0; frame < 5; ++frame) Push(engine::Forward, 40);
    EXPECT_NEAR(speed(), 2 * creeping, 0.5);
    // Without this, a crane that never moved would pass the comparison above, as zero is twice
    // zero.
    EXPECT_GT(creeping, 2);

    // The first leg ends at the fence.
    for (const Vec3& stop : {Vec3(6, 0, 55.5), Vec3(-16, 0, 38), Vec3(-14, 0, 18)}) {
        const auto way = [&] { return stop - crane.Position(); };
        // Each stop counts as reached within 4 units, and each leg has six seconds.
        ASSERT_TRUE(PushUntil(way, [&] { return engine::Length(way()) < 4; }, 6));
    }
    LetGo();
    Wait(2);
    EXPECT_GT(swarm.ChildCount(), 30);
    // Scrap that was gathered has to stay close to the magnet while the crane drives, not trail
    // behind.
    for (const auto& bit : swarm.Children()) EXPECT_LT(engine::Distance(bit->Position(), swarm.Position()), 4);
}

TEST_F(Pastimes, TheDebugPanelAddsTrashEachTimeButOnlyOneCrane) {
    Boot();
    // The panel is looked up among inactive objects too, so it need not be open. After two presses
    // there are 600 pieces of trash but a single crane.
    for (int press = 0; press < 2; ++press) engine::FindFirst<DebugPanel>(engine::Inactive::Include)->SpawnMagnetCar();
    Wait(1);
    EXPECT_EQ(engine::FindAll<MovingCrane>().size(), 1U);
    EXPECT_EQ(engine::FindAll<Trash>().size(), 600U);
}

class Races : public PastimesAtRate {
protected:
    void StartRace() {
        BootAtRate(
            R"([{ "name": "Raceway", "use": "pastimes/raceway", "position": [0, 0, 55], "with": { "laps": 2 } }])");
        Walk("Raceway/Start");
        Tap("Raceway/Start/Prompt/Canvas/Button");
        Wait(0.5);
        ASSERT_TRUE(GameUI::I()->IsCurrent(GameScreenType::GameplayRace));
    }
    std::string Label(const std::string& name) { return Get<engine::Text>("Garage/GameUI/Race/" + name).Content(); }
    // Looked up at each call, so that after a restart it gives the racer of the new race.
    static Racer& Ours() { return *RaceManager::I()->PlayerRacer(); }
    bool AwaitFinish() {
        return Game().WaitUntil([] { return Ours().State() == RacingState::Finished; }, 30);
    }
};
// Googletest instantiates parameters per fixture, so the rates given to PastimesAtRate do not
// reach the tests of Races.
INSTANTIATE_TEST_SUITE_P(, Races, testing::Values(60, 30), testing::PrintToStringParamName());

TEST_P(Races, ARaceIsStartedRestartedAndWonAndThePlayerWalksOn) {
    StartRace();
    EXPECT_EQ(Label("Lap"), "lap 1/2");
    EXPECT_EQ(&Followed(), &Ours().Object());
    EXPECT_FALSE(Object("Garage/GameUI/Compass").IsActive());
    const Vec3 grid = Ours().Object().Position();
    // The finger goes down before the start. Held still, it is enough to drive, so the car must
    // stay on the grid at first and be well away three seconds later.
    Press();
    Wait(0.4);
    EXPECT_LT(engine::Distance(Ours().Object().Position(), grid), 0.2) << "nobody may jump the start";
    Wait(3);
    EXPECT_GT(engine::Distance(Ours().Object().Position(), grid), 20);
    LetGo();

    Tap("Garage/GameUI/Race/Restart");
    Wait(0.5);
    // Three racers in the whole scene show that the restart replaced the first field and did not
    // add a second.
    EXPECT_EQ(engine::FindAll<Racer>().size(), 3U);
    EXPECT_LT(engine::Distance(Ours().Object().Position(), grid), 0.2);
    Press();
    ASSERT_TRUE(AwaitFinish());
    Wait(0.5);
    EXPECT_EQ(Label("Lap"), "lap 2/2");
    EXPECT_EQ(Label("Place"), "place 1/3");

    Wait(1);
    // A second and a half after the finish the race has been cleared away and the ordinary screen
    // is back, though the finger is still down.
    EXPECT_EQ(Object("Raceway/Races").ChildCount(), 0);
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::Gameplay));
    EXPECT_TRUE(Object("Garage/GameUI/Compass").IsActive());
    LetGo();
    ExpectToWalkOn();

    // Switching to another of the player's cameras must not bring back the car as its target.
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnStreet);
    Wait(0.1);
    EXPECT_EQ(&Followed(), &ThePlayer().Object()) << "a view zone uses the camera that followed the car";
}

TEST_P(Races, WhoeverWaitsComesLastAndACutsceneDoesNotEndTheRace) {
    StartRace();
    const Vec3 grid = Ours().Object().Position();
    CameraManager::I()->WorkerUpgradeFocusCutscene(Object("PlayerSpawn"));
    // The screen is not touched for 25 seconds, time enough for the cutscene to end and for a
    // rival to finish while the player's car waits on the grid.
    Wait(25);
    EXPECT_LT(engine::Distance(Ours().Object().Position(), grid), 1);
    EXPECT_TRUE(GameUI::I()->IsCurrent(GameScreenType::GameplayRace));
    EXPECT_EQ(&Followed(), &Ours().Object());
    EXPECT_EQ(RaceManager::I()->CurrentRace()->Racers()[1]->State(), RacingState::Finished);

    Press();
    ASSERT_TRUE(AwaitFinish());
    // The place is read before the race is cleared away, which the test above finds done 1.5
    // seconds after the finish.
    Wait(0.9);
    EXPECT_EQ(Label("Place"), "place 3/3");
}

}  // namespace
