/*
 * Counts a race down, lets its racers go and ranks them again each frame. The race needs its data
 * and its racers before the countdown, which reads the lap count from the one and releases the
 * others. Ranking sorts the racer list itself, so the order of that list is the standing that
 * Racers() hands out.
 */
#include "cars/races/race.h"

#include <algorithm>
#include <limits>

#include "cars/races/racer.h"
#include "engine/data/type.h"
#include "engine/motion/spline.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_race_screen.h"

namespace {

constexpr float CountdownSeconds = 1;

/// Those who have finished tie, and so keep their order however far they roll on.
float Standing(const engine::Ref<Racer>& racer) {
    const bool finished = racer->State() == RacingState::Finished;
    return finished ? std::numeric_limits<float>::infinity() : racer->GetTotalCarSplinePercentage();
}

}  // namespace

void RaceTrack::Describe(engine::Type<RaceTrack>& type) {
    type.Field("spline", &RaceTrack::spline)
        .Field("startPositions", &RaceTrack::startPositions)
        .Check(&RaceTrack::CheckGrid);
}

void RaceTrack::CheckGrid(std::vector<std::string>& problems) const {
    if (startPositions.empty()) problems.emplace_back("a track needs a start position for the player");
}

void RaceData::Describe(engine::Type<RaceData>& type) {
    type.Field("track", &RaceData::track)
        .Field("cars", &RaceData::cars)
        .Field("lapCount", &RaceData::lapCount)
        .Field("rivalThrottle", &RaceData::rivalThrottle);
}

void Race::Describe(engine::Type<Race>& type) {
    type.State("racers", &Race::racers).AddedByCode();
}

void Race::AddRacer(Racer& racer) {
    racer.AssignRace(*this);
    racers.emplace_back(racer);
}

void Race::OnStart() {
    Start(CountDown());
}

engine::Routine Race::CountDown() {
    GameUI::I()->OpenScreen(GameScreenType::GameplayRace);
    GameUI::I()->GameplayRaceScreen()->UpdateLapText(1, data->lapCount);
    co_await engine::Seconds(CountdownSeconds);
    // Leaving the waiting state is also what unlocks the input that Racer::Setup locked, so no car
    // can be driven before this.
    for (const engine::Ref<Racer>& racer : racers) racer->SetState(RacingState::Racing);
}

void Race::OnFrame() {
    Rank();
}

void Race::Rank() {
    // Descending order puts the leader first. The sort has to be stable: two finished racers both
    // stand at infinity, and an unstable sort could swap their places from one frame to the next.
    std::ranges::stable_sort(racers, std::greater(), Standing);
    int place = 0;
    for (const engine::Ref<Racer>& racer : racers) racer->UpdatePlacement(++place);
}
