/*
 * Keeps the player's wallet, unlocks and idle-earnings times, and decides when a change to them
 * reaches the disk. Wallet changes made with `save` restart a short timer, and one routine writes
 * the profile once that timer has run out, then shows the gains gathered meanwhile in a single
 * pop-up. Unlocks and starter packs skip the timer and are written at once, while the time methods
 * change memory only. Wallet figures go through `AddSaturating`, so they stop at the ends of their
 * range instead of wrapping.
 */
#include "state/save/profile.h"

#include <algorithm>

#include "core/pool/object_pool.h"
#include "core/sound/sound_system.h"
#include "engine/data/type.h"
#include "engine/platform/wall_clock.h"
#include "pawns/player/player.h"
#include "pawns/player/player_manager.h"
#include "state/config/asset_manager.h"
#include "state/events.h"
#include "state/level/level_manager.h"
#include "state/save/game_data_manager.h"
#include "state/save/saturating.h"
#include "ui/displays/pickup_pop_ui.h"
#include "world/resources/resource_amount.h"

namespace Core::Storage::Data {
namespace {

constexpr float gainPopUpHeight = 2;

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

template <class T>
void AddOnceAndSave(std::vector<T>& list, T value) {
    if (Contains(list, value)) return;
    list.push_back(value);
    GameDataManager::I()->Save();
}

/// The pool and the player belong to the level, which may be gone by now.
void ShowGains(const std::vector<std::pair<ResourceType, int>>& gains) {
    // Returning here drops the pop-up and nothing else, since the caller has already saved the
    // amounts.
    const auto pool = Pool::ObjectPool::I();
    const auto player = PlayerManager::Current();
    if (!pool || !player) return;

    std::vector<ResourceAmount> lines;
    for (const auto& [type, amount] : gains) {
        if (const auto data = AssetManager::I()->Config().GetResourceDataByType(type)) lines.emplace_back(data, amount);
    }
    // Kinds without configuration data were skipped above, so this list can be empty even when
    // gains were queued. Leaving now avoids taking a pooled object with nothing to show.
    if (lines.empty()) return;

    const auto popUp = pool->GetPooledObject<PickupPopUI>(Pool::PoolType::MoneyBillboard).Value();
    if (!popUp) return;
    popUp->Object().SetActive(true);
    popUp->Object().SetPosition(player->Object().Position() + engine::Up * gainPopUpHeight);
    popUp->Initialize(lines);
}

}  // namespace

void ResourceSaveData::Describe(engine::Type<ResourceSaveData>& type) {
    type.Field("t", &ResourceSaveData::type)
        .Field("a", &ResourceSaveData::amount)
        .Field("e", &ResourceSaveData::earnedTotal)
        .Field("s", &ResourceSaveData::spentTotal);
}

void Player::Describe(engine::Type<Player>& type) {
    type.Field("noAds", &Player::noAds)
        .Field("starterPack", &Player::starterPack)
        .Field("startTutorialDone", &Player::startTutorialDone)
        .Field("alreadyPurchasedX2Tickets", &Player::alreadyPurchasedX2Tickets)
        .Field("firstInterstitialWatched", &Player::firstInterstitialWatched)
        .Field("starterPacks", &Player::starterPacks)
        .Field("lastSaveTime", &Player::lastSaveTime)
        .Field("noAdsDiscountStartTime", &Player::noAdsDiscountStartTime)
        .Field("timeWhenDailyOfferAvailable", &Player::timeWhenDailyOfferAvailable)
        .Field("currentLevelIndex", &Player::currentLevelIndex)
        .Field("unlockedResources", &Player::unlockedResources)
        .Field("unlockedLevels", &Player::unlockedLevels)
        .Field("levelLastEntryServerTime", &Player::levelLastEntryServerTime)
        .Field("inventoryResources", &Player::inventoryResources)
        .Field("popupIdleMoneyTakeTimestamps", &Player::popupIdleMoneyTakeTimestamps);
}

void Player::AddResource(ResourceType type, int amount, bool save, bool refresh, bool addToTotal) {
    ResourceSaveData& entry = GetResourceSaveByType(type);
    entry.amount = AddSaturating(entry.amount, amount);
    if (addToTotal) entry.earnedTotal = AddSaturating(entry.earnedTotal, amount);
    if (save) {
        QueueGain(type, amount);
        ResourceDelayedSave();
    }
    if (type == ResourceType::RewardTicket) Events::Game().OnRewardTicketsUpdated.Raise();
    if (refresh) Events::Game().OnRefreshResources[type].Raise();
}

void Player::RemoveResource(ResourceType type, int amount, bool save, bool refresh, bool addToTotal) {
    ResourceSaveData& entry = GetResourceSaveByType(type);
    // Widening before the minus matters because the negated smallest int does not fit in an int.
    // Taking 50 from 30 gives -20, which is held at 0, while `spentTotal` still grows by 50 when
    // the totals are counted.
    entry.amount = AddSaturating(entry.amount, -std::int64_t{amount});
    if (addToTotal) entry.spentTotal = AddSaturating(entry.spentTotal, amount);
    if (save) ResourceDelayedSave();
    if (type == ResourceType::Money) SoundSystem::Instance()->ThrowCurrency();
    if (type == ResourceType::RewardTicket) Events::Game().OnRewardTicketsUpdated.Raise();
    if (refresh) Events::Game().OnRefreshResources[type].Raise();
}

ResourceSaveData& Player::GetResourceSaveByType(ResourceType type, bool save) {
    if (!ContainsResourceByType(type)) {
        // The entry starts with its figures at 0 and is added before the save, so the written
        // profile holds it. Adding can move the whole vector, hence the fresh search below.
        inventoryResources.push_back({.type = type});
        if (save) GameDataManager::I()->Save();
    }
    return *std::ranges::find(inventoryResources, type, &ResourceSaveData::type);
}

bool Player::ContainsResourceByType(ResourceType type) const {
    return std::ranges::find(inventoryResources, type, &ResourceSaveData::type) != inventoryResources.end();
}

void Player::ClearResource(ResourceType type) {
    std::erase_if(inventoryResources, [type](const ResourceSaveData& entry) { return entry.type == type; });
}

void Player::QueueGain(ResourceType type, int amount) {
    // One line per kind: gains of 5 and then 7 of the same kind show as a single 12.
    const auto queued = std::ranges::find(queuedGains, type, [](const auto& gain) { return gain.first; });
    if (queued == queuedGains.end()) {
        queuedGains.emplace_back(type, amount);
    } else {
        queued->second = AddSaturating(queued->second, amount);
    }
}

void Player::ResourceDelayedSave() {
    GameDataManager& manager = *GameDataManager::I();
    manager.MarkWalletChanged();
    // Each change restarts the full wait, so a stream of changes less than 0.1 seconds apart puts
    // the save off until the stream ends. A routine already under way reads this same timer, so it
    // needs no second one beside it.
    resourceSaveTimer = resourceSaveCooldown;
    if (!delayedSave) delayedSave = manager.Start(SaveWhenWalletRests());
}

engine::Routine Player::SaveWhenWalletRests() {
    while (resourceSaveTimer > 0) {
        // With frames of 0.04 seconds the timer goes 0.1, 0.06, 0.02, -0.02, so the save follows
        // after three passes.
        resourceSaveTimer -= engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    GameDataManager::I()->Save();
    // The exchange empties the queue, so the next pop-up starts without these gains.
    ShowGains(std::exchange(queuedGains, {}));
}

void Player::UnlockResource(ResourceType type) {
    AddOnceAndSave(unlockedResources, type);
}

bool Player::IsResourceUnlocked(ResourceType type) const {
    return Contains(unlockedResources, type);
}

void Player::UnlockLevel(int levelId) {
    AddOnceAndSave(unlockedLevels, levelId);
}

bool Player::IsLevelUnlocked(int levelId) const {
    return Contains(unlockedLevels, levelId);
}

void Player::SetStarterPackPurchased() {
    AddOnceAndSave(starterPacks, Levels::LevelManager::I()->LevelIndex());
}

bool Player::IsStarterPackPurchased(int levelId) const {
    return Contains(starterPacks, levelId);
}

std::int64_t Player::GetLastLevelEntryServerTime(int serverTime, int level) {
    // A negative time is a failed request. Taken for a date, it would pay for half a century of absence.
    const auto stored = popupIdleMoneyTakeTimestamps.find(level);
    // A stored negative time counts as missing. With nothing stored for level 3, a call at 1000
    // stores and returns 1000, and a later call at 5000 still returns 1000. With -1 instead, the
    // first call would return -1 and store nothing.
    if (stored != popupIdleMoneyTakeTimestamps.end() && stored->second >= 0) return stored->second;
    if (serverTime >= 0) popupIdleMoneyTakeTimestamps[level] = serverTime;
    return serverTime;
}

void Player::UpdateLevelEntryTime(int index) {
    const auto stored = popupIdleMoneyTakeTimestamps.find(index == currentLevel ? currentLevelIndex : index);
    if (stored != popupIdleMoneyTakeTimestamps.end()) stored->second = engine::WallClock::Get().UnixSeconds();
}

std::int64_t Player::GetNoAdsDiscountDifference() const {
    // Both -1 and 0 mean no start, and the clamp makes them give the same result: at a clock of
    // 1000 both yield 1000, while a start of 400 yields 600.
    return engine::WallClock::Get().UnixSeconds() - std::max<std::int64_t>(noAdsDiscountStartTime, 0);
}

}  // namespace Core::Storage::Data
