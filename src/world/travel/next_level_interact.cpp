/*
 * Shows a button to a pawn standing in an active gate and, once it is pressed, plays a timed
 * departure to another level. The press reaches OnEnter, which starts Depart; that hides the
 * player, sends the car off and finally switches the level. OnCreate must have run Setup before a
 * press, since that is what gives the button its gate.
 */
#include "world/travel/next_level_interact.h"

#include "cars/pitstop/car_pit_stop.h"
#include "cars/pitstop/next_level_pit_stop.h"
#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/widgets/rect_transform.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/boot/game_manager.h"
#include "state/save/game_data_manager.h"
#include "ui/screens/game_ui.h"

namespace {

constexpr float BoardingTime = 0.5f;
constexpr float DrivingTime = 3;

}  // namespace

void NextLevelInteract::Describe(engine::Type<NextLevelInteract>& type) {
    DescribeEvents(type);
    type.Field("interactUI", &NextLevelInteract::interactUI)
        .Field("car", &NextLevelInteract::car)
        .Field("unlockLevelId", &NextLevelInteract::unlockLevelId)
        .Field("onStart", &NextLevelInteract::onStart)
        .State("active", &NextLevelInteract::active)
        .Action("Toggle", &NextLevelInteract::Toggle);
}

void NextLevelInteract::OnCreate() {
    interactUI->Setup(*this);
}

void NextLevelInteract::OnInteractionEnter(Pawn& /*pawn*/) {
    if (active) onInteractEnter.Raise();
}

void NextLevelInteract::OnInteractionStay(Pawn& /*pawn*/) {
    if (!active) return;
    interactUI->UpdateVisibility(true, true);
    onInteractStay.Raise();
}

void NextLevelInteract::OnInteractionExit(Pawn& /*pawn*/) {
    if (!active) return;
    interactUI->UpdateVisibility(false, true);
    onInteractExit.Raise();
}

void NextLevelInteract::OnEnter() {
    // Testing and clearing the flag in one go makes a second press do nothing. It also silences
    // the interaction calls for the rest of the departure.
    if (std::exchange(active, false)) departure = Start(Depart());
}

engine::Routine NextLevelInteract::Depart() {
    // The gate is inactive by now, so OnInteractionExit would no longer hide the button.
    interactUI->UpdateVisibility(false, true);
    GameDataManager::I()->Profile().UnlockLevel(unlockLevelId);
    GameUI::I()->OpenScreen(GameScreenType::Cutscene);
    PlayerManager::I()->PlayerInstance()->Object().SetActive(false);
    onStart.Raise();

    co_await engine::Seconds{BoardingTime};
    DriveOff();
    co_await engine::Seconds{DrivingTime};
    // Reached 3.5 seconds after the press: 0.5 for boarding, then 3 for the drive, which is not
    // asked whether it has finished.
    GameManager::I()->SwitchLevel(unlockLevelId);
}

void NextLevelInteract::DriveOff() const {
    // The player is hidden by now, so the journey must go on even if there is no road to show.
    if (!car || !car->PitStop() || !car->PitStop()->TargetPitStop()) return;
    if (const auto bay = car->PitStop()->TargetPitStop()->GetComponent<NextLevelPitStop>()) bay->Drive(*car);
}

void NextLevelInteractUI::Describe(engine::Type<NextLevelInteractUI>& type) {
    type.Base<WorldDisplay>()
        .Field("rect", &NextLevelInteractUI::rect)
        .Action("Pressed", &NextLevelInteractUI::Pressed);
}

void NextLevelInteractUI::Setup(NextLevelInteract& gate) {
    BindCamera();
    interact = gate;
    UpdateVisibility(false, false);
}

// Hiding goes through every time, while showing does so only when the button is not yet visible.
void NextLevelInteractUI::UpdateVisibility(bool show, bool animate) {
    // The gate asks in every step, and each asking would make it pop.
    if (!show || !Visible()) SetVisible(show, animate);
}

engine::Ref<engine::Component> NextLevelInteractUI::Body() const {
    return rect;
}
