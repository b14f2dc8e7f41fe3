#pragma once
#include "engine/math/random.h"

class Driver;

/// Does whatever a player could, at random: drags, taps on any button, pauses, advert outcomes, restarts and level
/// switches, with spells of real play so that it gets somewhere. It looks for exceptions and dead ends.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    /// Throws when it has been kept from the joystick for minutes on end.
    void Play(double seconds);

private:
    void Act();
    void Drag();
    void TapAButton();
    void WanderToAnInteractable();
    void LeaveAndReturn();
    void ChangeLevel();

    Driver& driver;
    engine::Random random;
};
