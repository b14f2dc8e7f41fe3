/*
 * Builds a race from its data, hands the camera and the controls to the player's car, and gives
 * them back when the race ends. The current race guards both ends: CreateRace returns while there
 * is one, StopRace while there is none. The race, track, cars and follow points are parented to
 * this object, so clearing its children clears them all. A finish by the player leads through a
 * short delay to the same StopRace that other callers use.
 */
#include "cars/races/race_manager.h"

#include "cars/driving/car_input.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/races/race.h"
#include "cars/races/racer.h"
#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "engine/platform/log.h"
#include "pawns/input/controls_manager.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/screens/game_ui.h"

namespace {

using ControlType = ControlsManager::ControlType;

constexpr float SecondsAfterFinish = 1;

/// A finger that is down means nothing to the new scheme.
void SwitchControls(ControlType type) {
    ControlsManager::I()->Release();
    ControlsManager::I()->SetControlType(type);
}

/// How far to the right of the spline a place is.
float LaneOf(const engine::Spline& spline, engine::Vec3 place) {
    const engine::SplineSample beside = spline.Nearest(place);
    // The dot product with the right axis keeps just the sideways part of the distance. A place 3
    // units to the right gives 3, and one 3 units to the left gives -3.
    return engine::Dot(place - beside.position, beside.Rotation() * engine::Right);
}

}  // namespace

void RaceManager::Describe(engine::Type<RaceManager>& type) {
    type.Field("followPointTemplate", &RaceManager::followPointTemplate)
        .Field("playerMarkerTemplate", &RaceManager::playerMarkerTemplate)
        .Field("forceRace", &RaceManager::forceRace)
        .State("CurrentRace", &RaceManager::currentRace);
}

void RaceManager::OnCreate() {
    // The first manager stays the instance. A later one returns before the assignment and takes
    // its own object with it.
    if (instance) return engine::Destroy(Object());
    instance = this;
}

void RaceManager::CreateRace(engine::Asset<RaceData> data) {
    if (currentRace) return;
    // The replacement comes before the check, so a forced race must have a track and cars as well.
    // It is also what ends up in lastRace, and so what a restart runs.
    if (forceRace) data = forceRace;
    if (!data || !data->track || data->cars.empty()) return engine::Log::Error("A race needs a track and cars");

    DestroyChildren();
    currentRace = GenerateRace(data);
    // Moved only now, because GenerateRace still reads the data through a reference. A race
    // refused above leaves the last one as it was.
    lastRace = std::move(data);
    SwitchControls(ControlType::PlayerOnStreet);
    FollowPlayerCar();
}

engine::Ref<Race> RaceManager::GenerateRace(const engine::Asset<RaceData>& data) {
    Race& race = engine::SceneObject::Create("Race", Object()).AddComponent<Race>();
    race.Setup(data);
    const RaceTrack& track = *engine::Instantiate(*data->track, {.parent = Object()});

    for (const engine::Ref<engine::SceneObject>& start : track.StartPositions()) {
        Car& car = LineUp(*data, track, *start);
        // Compares addresses within the list, not the objects referred to, so exactly one entry
        // matches. With four start positions the first three get rivals and the fourth the player.
        const bool isPlayers = &start == &track.StartPositions().back();
        Racer& racer = isPlayers ? car.Object().AddComponent<RacerPlayer>() : car.Object().AddComponent<Racer>();
        // The car has to be there first: Setup goes on to lock the input of the car that it is
        // given.
        racer.Setup(car);
        race.AddRacer(racer);
        if (isPlayers) {
            playerRacer = racer;
        } else {
            racer.SetThrottle(data->rivalThrottle.GetRandom());
        }
    }
    if (playerMarkerTemplate) engine::Instantiate(*playerMarkerTemplate, {.parent = playerRacer->Object()});
    return race;
}

Car& RaceManager::LineUp(const RaceData& data, const RaceTrack& track, const engine::SceneObject& start) {
    Car& car = *engine::Instantiate(*CollectionExt::GetRandomOrDefault(data.cars),
                                    {.parent = Object(), .position = start.Position(), .rotation = start.Rotation()});
    CarSplineFollowPoint& point = *engine::Instantiate(*followPointTemplate, {.parent = Object()});
    // At the very end, so that reaching the line from the grid begins lap 1.
    car.Input()->AssignSplineFollowPoint(point, *track.Spline(), 1);
    // Shifts the point sideways by as much as the start lies beside the spline, so cars that start
    // side by side do not chase the same line.
    point.GetComponent<engine::SplinePositioner>()->SetOffset({LaneOf(*track.Spline(), start.Position()), 0});
    return car;
}

void RaceManager::FollowPlayerCar() {
    CameraManager::I()->AssignTransformToCamera(CameraType::PlayerOnStreet, playerRacer->Object());
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnStreet);
}

void RaceManager::OnLateFrame() {
    // A cutscene or pop-up that breaks in ends on the gameplay screen, with the camera on the player's pawn.
    if (!currentRace || !GameUI::I()->IsCurrent(GameScreenType::Gameplay)) return;
    GameUI::I()->OpenScreen(GameScreenType::GameplayRace);
    FollowPlayerCar();
}

void RaceManager::StopRace() {
    if (!currentRace) return;

    // With this empty, OnLateFrame no longer turns the gameplay screen opened below back into the
    // race screen, and CreateRace accepts a new race.
    currentRace = nullptr;
    playerRacer = nullptr;
    SwitchControls(ControlType::PlayerOnFoot);
    Player& player = *PlayerManager::I()->PlayerInstance();
    player.ExitVehicle();
    // The race only borrowed that camera: view zones show the player through it.
    CameraManager::I()->AssignTransformToCamera(CameraType::PlayerOnStreet, player.Object());
    DestroyChildren();
    GameUI::I()->OpenScreen(GameScreenType::Gameplay);
    // Drops a StopSoon that is still waiting. Otherwise a restart within the second after the
    // finish would have its new race stopped by the old timer.
    StopAllRoutines();
}

void RaceManager::RestartRace() {
    // CreateRace refuses while a race runs, so the old one has to go first. Between races this
    // call does nothing and the last race simply starts again.
    StopRace();
    CreateRace(lastRace);
}

void RaceManager::OnPlayerFinishedRace() {
    // The player's racer calls this from inside its own frame update. The routine lets the car
    // roll on for a moment before StopRace destroys it.
    if (currentRace) Start(StopSoon());
}

engine::Routine RaceManager::StopSoon() {
    co_await engine::Seconds(SecondsAfterFinish);
    StopRace();
}

void RaceManager::DestroyChildren() {
    for (const engine::Ref<engine::SceneObject>& child : Object().Children()) {
        child->SetActive(false);  // Or the cars of a restarted race would be put into the old ones.
        engine::Destroy(*child);
    }
}
