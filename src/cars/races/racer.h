#pragma once
#include "cars/model/car.h"

class Race;

enum class RacingState { Waiting, Racing, Finished };

/// Drives a car round a track after its follow point, and counts its laps.
class Racer : public Cars::Driver {
public:
    static void Describe(engine::Type<Racer>& type);

    void Setup(Car& drivenCar) override;
    void AssignRace(Race& race);

    RacingState State() const { return state; }
    void SetState(RacingState newState, bool force = false);
    /// The lap being driven: 0 on the grid, and one more than the race has after the finish.
    int Lap() const { return lap; }
    /// From 1.
    int Place() const { return place; }

    /// In [0, 1]. It counts only while racing.
    void SetThrottle(float amount) { throttle = amount; }

    bool ReachedLapFinish() const;
    /// Laps, with the part of the one being driven.
    float GetTotalCarSplinePercentage() const;
    virtual void UpdatePlacement(int placement);

protected:
    void OnFrame() override;
    virtual void OnFinished() {}
    virtual void UpdateLaps();

    engine::Ref<Race> currentRace;

private:
    void KeepFollowPointAhead();

    RacingState state = RacingState::Waiting;
    int lap = 0;
    int place = 0;
    float placePercentage = 0;
    float throttle = 0;
};

/// The racer that the race screen is about. The finger is its throttle.
class RacerPlayer final : public Racer {
public:
    static void Describe(engine::Type<RacerPlayer>& type);

    void UpdatePlacement(int placement) override;

private:
    void OnFrame() override;
    void OnFinished() override;
    void UpdateLaps() override;
};
