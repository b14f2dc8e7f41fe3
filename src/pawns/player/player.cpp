/*
 * Adds to a pawn what a player needs: cameras, the exit button, a progress ring, a tag for a full
 * stack and an income multiplier. Initialisation points the on-foot camera at the player, and
 * entering or leaving a vehicle then switches between the two cameras. The frame code updates the
 * tag and, at intervals, the rewarded offer.
 */
#include "pawns/player/player.h"

#include "cars/vehicles/vehicle.h"
#include "engine/data/type.h"
#include "pawns/inventory/pawn_stack_inventory.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "ui/camera/camera_manager.h"
#include "ui/displays/generic_loading_ui.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/gameplay_screen.h"
#include "world/rewards/resource_rewarded_pickup.h"

namespace {

/// Seconds of game time.
constexpr float RewardRefreshInterval = 2;

}  // namespace

void Player::Describe(engine::Type<Player>& type) {
    type.Base<Pawn>()
        .Field("loadUI", &Player::loadUI)
        .Field("fullTag", &Player::fullTag)
        .State("increasedIncome", &Player::increasedIncome);
}

void Player::TakeCamera() {
    CameraManager::I()->AssignTransformToCamera(CameraType::PlayerOnFoot, Object());
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnFoot);
}

void Player::EnterVehicle(engine::Ref<Vehicle> vehicle) {
    Pawn::EnterVehicle(vehicle);
    CameraManager::I()->AssignTransformToCamera(CameraType::PlayerInCar, vehicle->Object());
    CameraManager::I()->ActivateCamera(CameraType::PlayerInCar);
    GameUI::I()->GameplayScreen()->ToggleExitVehicleButton(true);
}

void Player::ExitVehicle() {
    Pawn::ExitVehicle();
    // No transform is assigned here: this relies on the one that TakeCamera gave the on-foot
    // camera.
    CameraManager::I()->ActivateCamera(CameraType::PlayerOnFoot);
    GameUI::I()->GameplayScreen()->ToggleExitVehicleButton(false);
}

void Player::UpdateLoadUI(bool visible, float value) {
    loadUI->UpdateTimeFill(value);
    loadUI->UpdateVisibility(visible, true);
}

engine::Routine Player::LoadingSequence(float duration) {
    // The ratio stays below 1, since the loop ends once the duration is reached: 0.5 of 2 seconds
    // shows 0.25. A duration of zero skips the loop, and with it the division.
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

void Player::OnFrame() {
    if (fullTag) {
        const bool full = !Inventory()->IsEmpty() && Inventory()->IsFull();
        // Compares first, so that the object is switched on a change and not on every frame.
        if (fullTag->IsActiveSelf() != full) fullTag->SetActive(full);
    }
    rewardRefreshTimer -= engine::Time::Delta();
    if (rewardRefreshTimer > 0) return;
    // The timer starts at zero, so the first frame refreshes at once.
    rewardRefreshTimer = RewardRefreshInterval;
    RefreshRewardedPickup();
}

void Player::RefreshRewardedPickup() const {
    const Levels::Level& level = *Levels::LevelManager::I()->CurrentLevel();
    const auto offers = level.GetActiveRewardedPickupsByType(RewardedPickupType::PitStop);
    // An offer is moved and not begun here: with none standing there is nothing to move.
    if (offers.empty()) return;
    const auto closest = level.GetClosestRewardedPickupByType(RewardedPickupType::PitStop, *this);
    if (closest->Active()) return;
    // The old offers are reset before the nearest one is created, so that the reset cannot undo
    // the new offer.
    for (const auto& offer : offers) offer->Reset();
    closest->ConfirmCreate();
}
