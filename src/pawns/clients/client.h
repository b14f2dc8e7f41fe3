#pragma once
#include "pawns/bots/bot.h"

class CarPitStop;

/// The owner of a car that comes for service. It gets out, starts the order and waits to be called back.
class Client : public Bot {
public:
    /// Its car stands in the bay.
    void Arrived(CarPitStop& carPitStop);
    /// Its car is about to call it back in.
    void OnCarServiceEnded();

private:
    void OnCarExit();

    engine::Ref<CarPitStop> clientsCarPitStop;
};
