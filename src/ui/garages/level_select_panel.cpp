/*
 * Swaps the display's garage and compass buttons for the sheet and back, and decides whether the
 * garage button carries a money marker. The marker is worked out when `ToggleButton` shows the
 * button, and stays as it was until the next such call.
 */
#include "ui/garages/level_select_panel.h"

#include "engine/data/type.h"
#include "state/save/game_data_manager.h"
#include "world/resources/idle_money_spawner.h"

namespace {

constexpr std::int64_t NotableMoneyPerLevel = 100;

}  // namespace

void UI::SelectGarage::GarageSelectButton::Describe(engine::Type<GarageSelectButton>& type) {
    type.Field("moneyIcon", &GarageSelectButton::moneyIcon);
}

void LevelSelectPanel::Describe(engine::Type<LevelSelectPanel>& type) {
    type.Field("garageSelectButton", &LevelSelectPanel::garageSelectButton)
        .Field("compassButton", &LevelSelectPanel::compassButton)
        .Action("Open", &LevelSelectPanel::Open)
        .Action("Close", &LevelSelectPanel::Close)
        .Action("ToggleCompassButton", &LevelSelectPanel::ToggleCompassButton);
}

// Compares the sum over the unlocked garages with 100 for each, so one rich garage can make up for
// the others: with three unlocked, 301 in a single one is enough, and 300 is not.
bool LevelSelectPanel::HasIdleMoney() {
    const auto& profile = GameDataManager::I()->Profile();
    std::int64_t money = 0;
    for (const int level : profile.unlockedLevels) money += IdleMoneySpawner::IdleMoney(level);
    return money > NotableMoneyPerLevel * profile.UnlockedLevelCount();
}

void LevelSelectPanel::ToggleButton(bool toggle) {
    garageSelectButton->Object().SetActive(toggle);
    if (toggle) garageSelectButton->ShowIcon(HasIdleMoney());
}

void LevelSelectPanel::Open() {
    ToggleButton(false);
    ToggleCompassButton(false);
    Object().SetActive(true);
}

void LevelSelectPanel::Close() {
    Object().SetActive(false);
    ToggleCompassButton(true);
    ToggleButton(true);
}
