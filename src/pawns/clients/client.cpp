#include "pawns/clients/client.h"

#include "cars/pitstop/car_pit_stop.h"
#include "pawns/pawn_car_manager.h"

void Client::Arrived(CarPitStop& carPitStop) {
    clientsCarPitStop = carPitStop;
    CarManager()->ExitCar({this, &Client::OnCarExit});
}

void Client::OnCarExit() {
    clientsCarPitStop->OnReadyForService();
}

void Client::OnCarServiceEnded() {
    SetBehaviour(std::make_unique<BotBehaviourWait>());
}
