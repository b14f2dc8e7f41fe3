/*
 * Takes a car through a race: each frame it counts laps, sets the throttle and keeps the follow
 * point ahead of the car. Setup has to come first, since the car it stores is what the rest works
 * through, and AssignRace before racing, since the lap check reads the race's lap count. The
 * player's racer runs the same steps and adds the screen updates and the report of its finish.
 */
#include "cars/races/racer.h"

#include <algorithm>
#include <cmath>

#include "cars/driving/car_input.h"
#include "cars/driving/car_physics.h"
#include "cars/driving/car_spline_follow_point.h"
#include "cars/races/race.h"
#include "cars/races/race_manager.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "ui/displays/tachometer.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_race_screen.h"

namespace {

/// The fraction of the track from which a car is at the line.
constexpr float LapFinish = 0.99f;
/// How far ahead of its car a follow point tries to be, and the share of what is missing that it makes up in a second.
constexpr float Lead = 18;
constexpr float CatchUpRate = 8;

GameplayRaceScreen& RaceScreen() {
    return *GameUI::I()->GameplayRaceScreen();
}

}  // namespace

void Racer::Describe(engine::Type<Racer>& type) {
    type.State("state", &Racer::state)
        .State("lap", &Racer::lap)
        .State("place", &Racer::place)
        .State("placePercentage", &Racer::placePercentage)
        .AddedByCode();
}

void Racer::Setup(Car& drivenCar) {
    Driver::Setup(drivenCar);
    // The state is Waiting from the beginning, so without force this would return early and leave
    // the input unlocked.
    SetState(RacingState::Waiting, true);
}

void Racer::AssignRace(Race& race) {
    currentRace = race;
}

void Racer::SetState(RacingState newState, bool force) {
    if (newState == state && !force) return;
    state = newState;
    if (state == RacingState::Finished) return OnFinished();
    GetCar()->Input()->ToggleInputLock(state == RacingState::Waiting);
}

bool Racer::ReachedLapFinish() const {
    const CarSplineFollowPoint& point = *GetCar()->Input()->SplineFollowPoint();
    // The point runs ahead and reaches the end before its car. With the point at the end and the
    // car at 0.95 the lap is not over yet.
    return point.ReachedSplineEnd() && point.GetCarSplinePercent() >= LapFinish;
}

float Racer::GetTotalCarSplinePercentage() const {
    // A car 0.4 of the way round lap 2 stands at 2.4. A negative part counts as 0, so it cannot
    // pull a car below its lap.
    return static_cast<float>(lap) + std::max(0.f, GetCar()->Input()->SplineFollowPoint()->GetCarSplinePercent());
}

void Racer::UpdatePlacement(int placement) {
    place = placement;
    placePercentage = GetTotalCarSplinePercentage();
}

void Racer::OnFrame() {
    UpdateLaps();
    GetCar()->Input()->Accelerate(state == RacingState::Racing ? throttle : 0);
    KeepFollowPointAhead();
}

void Racer::UpdateLaps() {
    if (state != RacingState::Racing || !ReachedLapFinish()) return;

    GetCar()->Input()->SplineFollowPoint()->ResetSplinePositioner();
    // The first crossing begins lap 1. In a race of 2 laps the crossings give 1, 2 and 3, and the
    // third finishes it because 3 > 2.
    if (++lap > currentRace->Data().lapCount) SetState(RacingState::Finished);
}

// At a speed of its own the point would run away from a slow car, which would then cut across the infield.
void Racer::KeepFollowPointAhead() {
    const CarSplineFollowPoint& point = *GetCar()->Input()->SplineFollowPoint();
    // The remainder takes the short way across the line: a point at 0.02 with its car at 0.97
    // differs by -0.95, which becomes a lead of 0.05.
    const float lead = std::remainder(point.GetPositionerPercent() - point.GetAbsoluteCarSplinePercent(), 1.f);
    // On a spline of length 600 the wanted lead is 18 / 600 = 0.03. With a lead of 0.01, 0.02 is
    // missing and the speed becomes 0.16; from 0.03 on it is 0 and the point waits.
    const float missing = std::max(0.f, Lead / point.GetSpline()->Length() - lead);
    GetCar()->Physics()->OverrideKinematicSpeed(missing * CatchUpRate, 0);
}

void RacerPlayer::Describe(engine::Type<RacerPlayer>& type) {
    type.Base<Racer>().AddedByCode();
}

void RacerPlayer::UpdatePlacement(int placement) {
    Racer::UpdatePlacement(placement);
    RaceScreen().UpdatePlaceText(placement, static_cast<int>(currentRace->Racers().size()));
}

void RacerPlayer::OnFrame() {
    // UpdateLaps is virtual, so this runs the player's version and with it the lap text.
    Racer::OnFrame();
    RaceScreen().Tachometer()->SetNewFillValue(std::abs(GetCar()->Input()->AccelerationInput()));
}

void RacerPlayer::OnFinished() {
    RaceManager::I()->OnPlayerFinishedRace();
}

void RacerPlayer::UpdateLaps() {
    Racer::UpdateLaps();
    const int lapCount = currentRace->Data().lapCount;
    // Keeps the text within the race: of 3 laps, lap 0 on the grid shows as 1, and lap 4 after the
    // finish as 3.
    RaceScreen().UpdateLapText(std::max(1, std::min(Lap(), lapCount)), lapCount);
}
