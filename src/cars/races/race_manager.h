#pragma once
#include "engine/scene/component.h"

class Car;
class CarSplineFollowPoint;
class Race;
class Racer;
class RaceTrack;
struct RaceData;

/// Sets races up and tears them down, one at a time. All of a race hangs below its object, where nothing else may be.
/// During a race the camera and the finger belong to the player's car, and the player's pawn waits where it stood.
class RaceManager : public engine::Component {
public:
    static void Describe(engine::Type<RaceManager>& type);
    static engine::Ref<RaceManager> I() { return instance; }

    engine::Ref<Race> CurrentRace() const { return currentRace; }
    /// Empty between races.
    engine::Ref<Racer> PlayerRacer() const { return playerRacer; }

    /// Does nothing during a race.
    void CreateRace(engine::Asset<RaceData> data);
    void StopRace();
    /// Runs the last race again.
    void RestartRace();
    /// Stops the race after a moment.
    void OnPlayerFinishedRace();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Ref<Race> GenerateRace(const engine::Asset<RaceData>& data);
    Car& LineUp(const RaceData& data, const RaceTrack& track, const engine::SceneObject& start);
    void FollowPlayerCar();
    void DestroyChildren();
    engine::Routine StopSoon();

    static inline engine::Ref<RaceManager> instance;

    engine::Ref<CarSplineFollowPoint> followPointTemplate;
    engine::Ref<engine::SceneObject> playerMarkerTemplate;  ///< Optional: tells the player's car from the others.
    engine::Asset<RaceData> forceRace;                      ///< When set, it is run in place of every race.

    engine::Ref<Race> currentRace;
    engine::Ref<Racer> playerRacer;
    engine::Asset<RaceData> lastRace;
};
