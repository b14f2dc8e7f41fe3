/*
 * Turns nearby unfinished constructions into the size of an advert reward. A timer in `OnFrame`
 * calls `Refresh`, which checks the rule and the advert and collects the constructions in range.
 * `Offer` then puts their price on the `ResourceRewardedPickup`; when there is no advert or
 * nothing to price, an active offer is withdrawn. The price comes from `PriceByRule` and never
 * falls below `lowestPrice`.
 */
#include "world/rewards/construction_rewarded_pickup.h"

#include <algorithm>
#include <cstdint>

#include "engine/data/type.h"
#include "sdk/quorlent.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "ui/adverts/placements.h"
#include "world/construction/construction.h"
#include "world/construction/interactable_marker.h"
#include "world/rewards/resource_rewarded_pickup.h"

using engine::Ref;

namespace {

/// The values of the remote `resourceRewardedPickupType`.
enum class PricingRule : int { Off, HalfTheAverage, Highest, HighestEver };

/// Seconds by which a reward puts off the next offer.
constexpr float RestAfterReward = 3;

// The number is cast as it is. One outside the list does not count as `Off`, so offers go on, and
// `PriceByRule` gives 0 for it, which becomes `lowestPrice`.
PricingRule CurrentRule() {
    return static_cast<PricingRule>(Quorlent::RemoteConfig().resourceRewardedPickupType);
}

// Takes the whole price, not what is left to pay, and 0 for a stage that asks for no money.
int MoneyTotal(const Construction& construction) {
    const RequiredResource* money = construction.CurrentResources().Find(ResourceType::Money);
    return money ? money->TotalAmount() : 0;
}

// The record only goes up, and is kept before `lowestPrice` is applied. With 900 saved, a price of
// 600 returns 900 and writes nothing, while 1200 is saved and returned.
int RaiseHighestEver(int price) {
    GameDataManager& saves = *GameDataManager::I();
    int& highest = saves.LevelSaveData().highestConstructionRewardedAmount;
    if (price > highest) {
        highest = price;
        saves.SaveCurrentLevel();
    }
    return highest;
}

int PriceByRule(std::span<const Ref<Construction>> constructions) {
    // 64 bits wide, as several large prices could overflow an `int` when added.
    std::int64_t sum = 0;
    int highest = 0;
    for (const Ref<Construction>& construction : constructions) {
        sum += MoneyTotal(*construction);
        highest = std::max(highest, MoneyTotal(*construction));
    }
    const std::int64_t count = std::ssize(constructions);
    switch (CurrentRule()) {
        // Rounds the average up, then its half down: prices of 500, 300 and 200 give (1000 + 2) /
        // 3 = 334, then 167. An empty list would divide by zero, which is why
        // `GetConstructionPrice` handles that case first.
        case PricingRule::HalfTheAverage: return static_cast<int>((sum + count - 1) / count / 2);
        case PricingRule::Highest: return highest;
        case PricingRule::HighestEver: return RaiseHighestEver(highest);
        default: return 0;
    }
}

}  // namespace

void ConstructionRewardedPickup::Describe(engine::Type<ConstructionRewardedPickup>& type) {
    type.Field("rewardedPickup", &ConstructionRewardedPickup::rewardedPickup)
        .Field("constructionRadius", &ConstructionRewardedPickup::constructionRadius)
        .Field("zoneType", &ConstructionRewardedPickup::zoneType);
}

void ConstructionRewardedPickup::OnCreate() {
    if (const auto zone = Object().GetComponentInParent<LevelZone>()) zoneType = zone->Zone();
    // Added to whatever is left on the timer: a reward with 1.5 seconds to go makes the next
    // refresh due in 4.5.
    rewardedPickup->onRewarded.Add(this, [this] { refreshTimer += RestAfterReward; });
}

void ConstructionRewardedPickup::OnFrame() {
    if (refreshTimer > 0) {
        refreshTimer -= engine::Time::Delta();
    } else {
        refreshTimer = refreshCooldown;
        Refresh();
    }
}

void ConstructionRewardedPickup::Refresh() {
    if (CurrentRule() == PricingRule::Off) return;
    const std::string placement =
        rewardedPickup->AddDetailsForPlacement(QuorlentConfig::AD_REWARDED_CONSTRUCTION_STACK);
    // Without an advert, or with no construction for sale in range, control falls through to the
    // reset below. Items still on the stacker leave everything as it is.
    if (Quorlent::RewardedAvailable(placement)) {
        if (!rewardedPickup->IsStackerEmpty()) return;
        const auto constructions = GetConstructionsInRadius();
        if (!constructions.empty()) return Offer(placement, GetConstructionPrice(constructions));
    }
    if (rewardedPickup->Active()) rewardedPickup->Reset();
}

void ConstructionRewardedPickup::Offer(const std::string& placement, int price) {
    // Amount and id must be set before `Create`, which checks the id for an available advert and
    // shows the amount. An offer that is already up gets the new amount but keeps its id.
    rewardedPickup->SetBaseRewardAmount(price);
    if (!rewardedPickup->Active()) {
        rewardedPickup->SetAdId(Placements::WithAmount(placement, price));
        rewardedPickup->Create();
    }
    Levels::LevelManager::I()->CurrentLevel()->SyncActiveRewardPickupAmountByType(RewardedPickupType::Construction);
}

std::vector<Ref<Construction>> ConstructionRewardedPickup::GetConstructionsInRadius() const {
    auto constructions = Levels::LevelManager::I()->CurrentLevel()->GetConstructionsByZoneType(zoneType);
    std::erase_if(constructions, [this](const Ref<Construction>& construction) {
        const engine::SceneObject& marker = construction->Interactable()->Object();
        const bool forSale = construction->Unlocked() && !construction->Completed() && marker.IsActive();
        // Measured from the construction's marker to this object; a marker exactly on the radius
        // still counts.
        return !forSale || engine::Distance(marker.Position(), Object().Position()) > constructionRadius;
    });
    return constructions;
}

int ConstructionRewardedPickup::GetConstructionPrice(std::span<const Ref<Construction>> constructions) {
    return constructions.empty() ? lowestPrice : std::max(PriceByRule(constructions), lowestPrice);
}
