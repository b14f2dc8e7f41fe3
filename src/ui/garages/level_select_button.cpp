/*
 * Works out what a garage has earned while the player was away, offers it in the garage's row, and
 * pays it out once the offer is taken. Each enabling of the row runs `Initialize`, which either
 * arms the collect button through `Setup` or empties and hides it. The reward then runs `Collect`,
 * which pays the profile and starts the flying icons. `Setup` has to come before
 * `ExpandLevelSelectButton`, as it stores the garage's button that is widened there.
 */
#include "ui/garages/level_select_button.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "engine/data/type.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/quorlent.h"
#include "sdk/quorlent_config.h"
#include "state/boot/game_manager.h"
#include "state/level/level_data.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/watch_ad_button.h"
#include "ui/garages/collection_effects.h"
#include "world/resources/idle_money_spawner.h"

namespace {

constexpr float RowWidth = 1091;

constexpr int IconCount = 7;
constexpr float IconInterval = 0.04f;
constexpr float BurstRadius = 200;
constexpr engine::Vec3 BurstCenter{-100, 0, 0};

/// A lower limit counts as this, so that no advert is ever asked for a few coins.
constexpr int LeastLimit = 100;

// The money must exceed the share, not just reach it. With a percent of 20, a limit of 40 counts
// as 100, so 20 coins are refused and 21 are offered. The limit is held in 64 bits because it is
// multiplied before it is divided.
bool IsWorthOffering(int money, int level) {
    const std::int64_t limit = std::max(LeastLimit, IdleMoneySpawner::IdleLimit(level));
    return money > 0 && money > limit * QuorlentSpace::Quorlent::RemoteConfig().minimalPossibleIdlePercent / 100;
}

}  // namespace

namespace UI::Elements {

void CollectIdleMoneyButton::Describe(engine::Type<CollectIdleMoneyButton>& type) {
    type.Field("button", &CollectIdleMoneyButton::button)
        .Field("collectAmountText", &CollectIdleMoneyButton::collectAmountText)
        .Field("collectText", &CollectIdleMoneyButton::collectText);
}

// An earlier collection may have begun to widen the garage's button over this one, so that is
// finished before this one is shown again.
void CollectIdleMoneyButton::Setup(int money, int levelIndex, engine::Button& garageButton) {
    levelSelectButton = garageButton.Object();
    CollectionEffects::FinishWidening(*levelSelectButton);
    collectAmountText->SetText(std::to_string(money));
    collectText->SetActive(true);
    Object().SetActive(true);
    button->Object().SetActive(true);
    // The callback keeps its own copies of the amount and the index, so it pays the sum on
    // display, however long the player takes to accept.
    button->Setup(QuorlentConfig::AD_REWARDED_COLLECT_IDLE, {this, [=, this] { Collect(money, levelIndex); }});
}

// Leaves the object itself active, since `Collect` goes on to run the icons from it. `Initialize`
// hides it separately.
void CollectIdleMoneyButton::NoMoney() {
    button->SetInteractable(false, true);
    collectText->SetActive(false);
    collectAmountText->SetText("");
}

void CollectIdleMoneyButton::ExpandLevelSelectButton() {
    CollectionEffects::WidenOver(*levelSelectButton, button->Object(), RowWidth);
}

// The button is disabled before anything is paid, so that one offer is not taken twice.
void CollectIdleMoneyButton::Collect(int money, int levelIndex) {
    NoMoney();
    auto& profile = GameDataManager::I()->Profile();
    profile.popupIdleMoneyTakeTimestamps[levelIndex] = engine::WallClock::Get().UnixSeconds();
    // The same money has been laid on this garage's stacks.
    if (levelIndex == profile.currentLevelIndex) {
        for (const auto& spawner : engine::FindAll<IdleMoneySpawner>()) spawner->TakeBack();
    }
    // The whole sum is paid before the first icon flies. The icons are only for show, and cutting
    // their routine short loses no money.
    profile.AddResource(ResourceType::Money, money);
    Start(ThrowMoney());
}

// Seven icons leave 0.04 seconds apart, the last 0.24 seconds after the first. When the pool has
// none to give, that throw is skipped without its pause.
engine::Routine CollectIdleMoneyButton::ThrowMoney() {
    using namespace Core::Pool;
    ExpandLevelSelectButton();
    for (int thrown = 0; thrown < IconCount; ++thrown) {
        const auto pooled = ObjectPool::I()->GetPooledObject<engine::SceneObject>(PoolType::FlyingMoneyUI);
        if (!pooled.Enabled()) continue;
        const engine::Ref<engine::SceneObject> icon = pooled.Value();
        icon->SetParent(Object());
        // Icons are reused, so the pose is set anew, and only after the parent, because it is
        // relative to it.
        icon->SetLocalPose(engine::Zero, engine::NoRotation, engine::One);
        icon->SetActive(true);
        CollectionEffects::FlyToCounter(*icon, BurstCenter + CollectionEffects::Scatter(BurstRadius),
                                        {icon, [icon] { icon->SetActive(false); }});
        co_await engine::Seconds{IconInterval};
    }
}

}  // namespace UI::Elements

void LevelSelectButton::Describe(engine::Type<LevelSelectButton>& type) {
    type.Field("level", &LevelSelectButton::level)
        .Field("button", &LevelSelectButton::button)
        .Field("lockedMark", &LevelSelectButton::lockedMark)
        .Field("collectIdleMoneyButton", &LevelSelectButton::collectIdleMoneyButton)
        .Action("GoToGarage", &LevelSelectButton::GoToGarage);
}

void LevelSelectButton::OnEnable() {
    Initialize(*level, GameDataManager::ServerTime());
}

void LevelSelectButton::Initialize(const Data::LevelData& levelData, int serverTime) {
    auto& profile = GameDataManager::I()->Profile();
    const int index = levelData.levelIndex;
    const bool unlocked = profile.IsLevelUnlocked(index);
    button->SetInteractable(unlocked);
    lockedMark->SetActive(!unlocked);

    // A locked garage counts as away for no time at all.
    const std::int64_t away = unlocked ? serverTime - profile.GetLastLevelEntryServerTime(serverTime, index) : 0;
    const int money = IdleMoneySpawner::CalculateIdleMoneyForLevel(index, away);
    if (IsWorthOffering(money, index)) {
        collectIdleMoneyButton->Setup(money, index, *button);
    } else {
        collectIdleMoneyButton->NoMoney();
        collectIdleMoneyButton->Object().SetActive(false);
    }
}

void LevelSelectButton::GoToGarage() const {
    TravelToGarage(level->levelIndex);
}

// The entry time goes to the current level, so it is written before the switch, while that is
// still the garage being left.
void TravelToGarage(int levelIndex) {
    GameDataManager::I()->Profile().UpdateLevelEntryTime(Core::Storage::Data::Player::currentLevel);
    GameManager::I()->SwitchLevel(levelIndex);
}
