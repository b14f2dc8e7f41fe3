#include "pawns/player/player.h"

#include "engine/data/type.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "ui/camera/camera_manager.h"
#include "ui/displays/generic_loading_ui.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"

void Player::Describe(engine::Type<Player>& type) {
    type.Base<Pawn>().Field("loadUI", &Player::loadUI).State("increasedIncome", &Player::increasedIncome);
}

void Player::TakeCamera() {
    CameraManager::I()->AssignTransformToCamera(CameraType::PlayerOnFoot, Object());
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnFoot);
}

void Player::EnterVehicle(engine::Ref<Vehicle> vehicle) {
    Pawn::EnterVehicle(vehicle);
    CameraManager::I()->ActivateCamera(CameraType::PlayerInCar);
    GameUI::I()->GameplayScreen()->ToggleExitVehicleButton(true);
}

void Player::ExitVehicle() {
    Pawn::ExitVehicle();
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnFoot);
    GameUI::I()->GameplayScreen()->ToggleExitVehicleButton(false);
}

void Player::UpdateLoadUI(bool visible, float value) {
    loadUI->UpdateTimeFill(value);
    loadUI->UpdateVisibility(visible, true);
}

engine::Routine Player::LoadingSequence(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        UpdateLoadUI(true, elapsed / duration);
        co_await engine::NextFrame{};
    }
    UpdateLoadUI(false, 0);
}

float Player::GetIncomeCoefficient() const {
    return increasedIncome ? Quorlent::RemoteConfig().playerIncomeCoefficient : 1;
}

void Player::Initialise() {
    Pawn::Initialise();
    TakeCamera();
    loadUI->Initialize();
}
