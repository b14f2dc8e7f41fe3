#pragma once
#include <vector>

#include "drive/play/mechanic.h"

class PaymentSpot;
class ResourceStacker;
class TimeInteractable;

/// Plays the current garage as a keen player would who takes no offers: it buys the cheapest thing that it can afford,
/// and serves cars in between. It reads the game's state, but acts only by touches.
class Autoplayer {
public:
    struct Result {
        bool finished = false;
        double seconds = 0;
        double longestWait = 0;  ///< The longest stretch without a purchase.
    };

    /// The level must have started.
    Autoplayer(Driver& driver, Aim aim);

    /// Plays for `seconds` at most: the clock stops there in the middle of whatever it is doing.
    Result Play(double seconds, bool playOn);

private:
    /// Everything has been bought, and the gate, if there is one, is open.
    bool IsFinished() const;
    int PurchaseCount() const;
    engine::Ref<PaymentSpot> Cheapest() const;

    bool RegainControl();
    bool Buy();
    bool ClearJunk();
    /// Unless it has `nothingElseToDo`, it goes only for money that buys something, or that is about to overflow.
    bool Collect(bool nothingElseToDo);

    Driver& driver;
    Errands errands;
    Fetcher fetcher;
    Mechanic mechanic;
    std::vector<engine::Ref<PaymentSpot>> forSale;
    std::vector<engine::Ref<ResourceStacker>> piles;
    std::vector<engine::Ref<TimeInteractable>> chores;
};
