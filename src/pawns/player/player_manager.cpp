/*
 * Creates the player and passes input on to whatever should obey it. Stick input goes to the
 * occupied vehicle if there is one and to the pawn otherwise, while the throttle goes to the
 * player's racer. A static reference to the first manager lets other code reach it.
 */
#include "pawns/player/player_manager.h"

#include "cars/races/race_manager.h"
#include "cars/races/racer.h"
#include "cars/vehicles/vehicle.h"
#include "core/sound/sound_system_tools.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "ui/camera/camera_manager.h"

namespace {

void SetRaceThrottle(float amount) {
    const auto races = RaceManager::I();
    // Outside a race, or in one without a player racer, the input is dropped.
    if (races && races->PlayerRacer()) races->PlayerRacer()->SetThrottle(amount);
}

}  // namespace

void PlayerManager::Describe(engine::Type<PlayerManager>& type) {
    type.Field("playerPrefab", &PlayerManager::playerPrefab)
        .Action("SetCameraFocusOnPlayer", &PlayerManager::SetCameraFocusOnPlayer);
}

void PlayerManager::CreatePlayer(engine::Vec3 position) {
    playerInstance = engine::Instantiate(*playerPrefab, {.position = position, .rotation = engine::NoRotation});
    SoundSystemTools::SetListener(playerInstance->Object());
    // Reads playerInstance, so it has to follow the assignment above.
    SetCameraFocusOnPlayer();
}

void PlayerManager::SetCameraFocusOnPlayer() {
    if (playerInstance) playerInstance->TakeCamera();
}

void PlayerManager::TryPlayerJoystickMove(engine::Vec2 stick) {
    if (!playerInstance) return;
    const engine::Vec3 viewer = CameraManager::I()->Camera()->Object().Position();
    // The stick's vertical axis becomes depth, and height stays zero: (0.6, 0.8) gives (0.6, 0,
    // 0.8), with a length of 1 for full speed.
    const engine::Vec3 direction{stick.x, 0, stick.y};
    if (const auto vehicle = playerInstance->OccupiedVehicle()) {
        vehicle->Input()->SetMoveDirectionRelativeToPoint(direction, viewer);
    } else {
        playerInstance->MoveInDirectionRelativeToPoint(direction, viewer, engine::Length(stick));
    }
}

void PlayerManager::PlayerJoystickReleased() {
    if (!playerInstance) return;
    if (const auto vehicle = playerInstance->OccupiedVehicle()) {
        vehicle->Input()->SetMoveDirection(engine::Zero);
    } else {
        playerInstance->Physics()->SetTargetVelocity(engine::Zero);
    }
}

void PlayerManager::TryPlayerCarAccelerate() {
    SetRaceThrottle(1);
}

void PlayerManager::TryPlayerCarStopAccelerate() {
    SetRaceThrottle(0);
}

void PlayerManager::OnCreate() {
    // A second manager removes its own object and leaves the first in place.
    if (instance) return engine::Destroy(Object());
    instance = this;
}
