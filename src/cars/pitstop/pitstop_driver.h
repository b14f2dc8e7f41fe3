#pragma once
#include "cars/model/car.h"

class Pitstop;

/// Drives a client's car into its bay and, when it is told to, out of the level.
class PitstopDriver : public Cars::Driver {
public:
    enum class State { ToPit, Servicing, FromPit };

    static void Describe(engine::Type<PitstopDriver>& type);
    void Setup(Car& drivenCar) override;

    engine::Ref<Pitstop> PitStop() const { return pitStop; }
    void SetPitStop(Pitstop& bay);
    engine::Ref<CarPitStop> GetCarPitStop() const { return GetCar()->PitStop(); }

    State CurrentState() const { return state; }
    void SetState(State newState, bool force = false);

private:
    void OnFrame() override;

    bool ReachedSplineEnd() const;
    void EnteredPitStop();
    void ReachedExitSpline();

    State state = State::ToPit;
    engine::Ref<Pitstop> pitStop;
};
