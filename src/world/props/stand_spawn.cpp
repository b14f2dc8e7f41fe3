/*
 * Plays a stand's entrance by stepping `time` from 0 past 1 and reading both scale curves at it.
 * OnStart sets the opening state, OnFrame advances it while `activate` is set, and the last frame
 * fixes the final one.
 */
#include "world/props/stand_spawn.h"

#include "engine/data/type.h"

namespace {

/// How far into the entrance the stand takes the billboard's place.
constexpr float RevealTime = 0.05f;

}  // namespace

void StandSpawn::Describe(engine::Type<StandSpawn>& type) {
    type.Field("curve", &StandSpawn::curve)
        .Field("curveDelete", &StandSpawn::curveDelete)
        .Field("duration", &StandSpawn::duration)
        .Field("deleteScale", &StandSpawn::deleteScale)
        .Field("stand", &StandSpawn::stand)
        .Field("bilboard", &StandSpawn::bilboard)
        .Field("interact", &StandSpawn::interact)
        .Field("border", &StandSpawn::border)
        .Action("Activate", &StandSpawn::Activate);
}

void StandSpawn::OnStart() {
    time = 0;
    stand->SetLocalScale(engine::Zero);
    interact->SetLocalScale(engine::One);
    border->SetActive(false);
}

void StandSpawn::OnFrame() {
    if (!activate) return;
    time += duration * engine::Time::Delta();
    interact->SetLocalScale(engine::One * deleteScale);
    deleteScale = curveDelete.Evaluate(time);
    Object().SetLocalScale(engine::One * curve.Evaluate(time));

    // Measured in entrance time, not seconds: at a `duration` of 2 this passes after 0.025
    // seconds.
    if (time > RevealTime) {
        stand->SetActive(true);
        bilboard->SetActive(false);
    }
    // The last step overshoots 1, so the scale is set outright below. As `time` is not reset, a
    // later Activate runs one more frame and ends again.
    if (time <= 1) return;
    activate = false;
    Object().SetLocalScale(engine::One);
    interact->SetActive(false);
    border->SetActive(true);
}
