#pragma once
#include <vector>

#include "drive/play/fetcher.h"

class CarPaintingSequence;
class CarPitStop;
class CarSequenceInteractable;
class CarTimeSequence;
class CarTireChangeSequence;
class GenericResourceInteractSequence;
class GenericTimeInteractable;
class Pitstop;

/// Serves the cars in the bays, one errand at a time. Each operation is false when there was none to run.
class Mechanic {
public:
    Mechanic(Errands& errands, Fetcher& fetcher);

    /// The car that has waited longest comes first.
    bool Serve();
    /// Mends a car wash that has broken down.
    bool Repair();

private:
    bool Serve(CarPitStop& car);
    bool ChangeTires(CarTireChangeSequence& job);
    bool Deliver(GenericResourceInteractSequence& job);
    bool Paint(CarPaintingSequence& job);
    bool Hold(CarTimeSequence& job);
    /// Ends early when the part is done or its car has gone.
    bool WorkOn(engine::Ref<CarSequenceInteractable> part, const Errands::Done& done);

    Errands& errands;
    Fetcher& fetcher;
    std::vector<engine::Ref<Pitstop>> bays;
    std::vector<engine::Ref<GenericTimeInteractable>> holdSpots;
};
