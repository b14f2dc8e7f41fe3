#include "pawns/player/player_manager.h"

#include "core/sound/sound_system_tools.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "pawns/pawn_physics.h"
#include "pawns/player/player.h"
#include "ui/camera/camera_manager.h"

void PlayerManager::Describe(engine::Type<PlayerManager>& type) {
    type.Field("playerPrefab", &PlayerManager::playerPrefab)
        .Action("SetCameraFocusOnPlayer", &PlayerManager::SetCameraFocusOnPlayer);
}

void PlayerManager::CreatePlayer(engine::Vec3 position) {
    playerInstance = engine::Instantiate(*playerPrefab, {.position = position, .rotation = engine::NoRotation});
    SoundSystemTools::SetListener(playerInstance->Object());
    SetCameraFocusOnPlayer();
}

void PlayerManager::SetCameraFocusOnPlayer() {
    if (playerInstance) playerInstance->TakeCamera();
}

void PlayerManager::TryPlayerJoystickMove(engine::Vec2 touchDirection) {
    if (!playerInstance) return;
    const engine::Vec3 viewer = CameraManager::I()->Camera()->Object().Position();
    playerInstance->MoveInDirectionRelativeToPoint({touchDirection.x, 0, touchDirection.y}, viewer);
}

void PlayerManager::PlayerJoystickReleased() {
    if (playerInstance) playerInstance->Physics()->SetTargetVelocity(engine::Zero);
}

void PlayerManager::OnCreate() {
    if (instance) return engine::Destroy(Object());
    instance = this;
}
