/*
 * Offers a pile of resources for watching an advert, then leaves it for collection. `Create` puts
 * the offer up, a player standing at it opens the panel, and `Reward` or `Reset` ends it.
 * `unpaidStack` marks a pile that is on show but not yet earned: `Reset` removes it and
 * `RecordPile` leaves it out of the save. `Init` must run before the rest, since it picks the
 * panel the other methods use. In a `Pitstop` bay the paid pile is recorded, and `OnStart` puts it
 * back.
 */
#include "world/rewards/resource_rewarded_pickup.h"

#include <algorithm>

#include "cars/pitstop/pitstop.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "pawns/pawn.h"
#include "sdk/quorlent.h"
#include "state/level/level.h"
#include "state/level/level_manager.h"
#include "state/level/level_zone.h"
#include "state/save/game_data_manager.h"
#include "state/text.h"
#include "ui/adverts/placements.h"
#include "ui/adverts/resource_ad_ui.h"
#include "world/holders/saveable_holders.h"
#include "world/spawning/resource_spawner.h"

namespace {

/// Seconds from the reward until the pile can be collected.
constexpr float UnlockDelay = 0.1f;
/// The remote `rewardChestPopupType` that adds the ticket button.
constexpr int TwoButtonPopUp = 1;

Levels::Level& CurrentLevel() {
    return *Levels::LevelManager::I()->CurrentLevel();
}

}  // namespace

void RewardedVisualType::Describe(engine::Type<RewardedVisualType>& type) {
    type.Field("visual", &RewardedVisualType::visual).Field("showAfterAmount", &RewardedVisualType::showAfterAmount);
}

void ResourceRewardedPickup::Describe(engine::Type<ResourceRewardedPickup>& description) {
    description.Field("type", &ResourceRewardedPickup::type)
        .Field("interactCollider", &ResourceRewardedPickup::interactCollider)
        .Field("uiOneButton", &ResourceRewardedPickup::uiOneButton)
        .Field("uiTwoButtons", &ResourceRewardedPickup::uiTwoButtons)
        .Field("spawner", &ResourceRewardedPickup::spawner)
        .Field("stacker", &ResourceRewardedPickup::stacker)
        .Field("maxPickupAmount", &ResourceRewardedPickup::maxPickupAmount)
        .Field("rewardAmount", &ResourceRewardedPickup::rewardAmount)
        .Field("pickupLifeTime", &ResourceRewardedPickup::pickupLifeTime)
        .Field("showStackOnCreate", &ResourceRewardedPickup::showStackOnCreate)
        .Field("oneActivePerLevel", &ResourceRewardedPickup::oneActivePerLevel)
        .Field("visuals", &ResourceRewardedPickup::visuals)
        .Field("onCreated", &ResourceRewardedPickup::onCreated)
        .Field("onRewarded", &ResourceRewardedPickup::onRewarded)
        .Field("onReset", &ResourceRewardedPickup::onReset)
        .State("Active", &ResourceRewardedPickup::active)
        .State("RewardAdId", &ResourceRewardedPickup::rewardAdId)
        .State("BaseRewardAmount", &ResourceRewardedPickup::baseRewardAmount);
    DescribeEvents(description);
}

// `Reset` comes last because it already uses `ui`. Outside a `Pitstop` the bay index stays empty,
// and then no pile is recorded or restored.
void ResourceRewardedPickup::Init() {
    if (const auto bay = Object().GetComponentInParent<Pitstop>()) bayIndex = bay->ElementIndex();
    stacker->onTakeResource.Add(this, [this](ResourcePickup&) { RecordPile(false); });
    baseRewardAmount = rewardAmount;
    rewardAdId =
        Placements::WithAmount(AddDetailsForPlacement(QuorlentConfig::AD_REWARDED_RESOURCE_STACK), baseRewardAmount);
    ui = Quorlent::RemoteConfig().rewardChestPopupType == TwoButtonPopUp ? uiTwoButtons : uiOneButton;
    Reset();
}

std::string ResourceRewardedPickup::AddDetailsForPlacement(std::string_view placement) const {
    const auto zone = Object().GetComponentInParent<LevelZone>();
    return zone ? Placements::InZone(placement, zone->Zone()) : std::string(placement);
}

bool ResourceRewardedPickup::IsStackerEmpty() const {
    return stacker->IsEmpty();
}

bool ResourceRewardedPickup::CanOffer() const {
    const RemoteGameConfig& remote = Quorlent::RemoteConfig();
    const bool tutorialOver =
        IsBlank(remote.startTutorialEndMilestoneId) || GameDataManager::I()->Profile().startTutorialDone;
    // A non-zero rule, under which `ConstructionRewardedPickup` makes its offers, rules out the
    // pit-stop type.
    const bool typeAllowed = remote.resourceRewardedPickupType == 0 || type != RewardedPickupType::PitStop;
    // Items on the stacker block a new offer, so an earlier pile has to be cleared away first.
    return tutorialOver && typeAllowed && Quorlent::RewardedAvailable(rewardAdId) && IsStackerEmpty() && !active;
}

// May do nothing: another active offer of this type can block it when `oneActivePerLevel` is set,
// and `ConfirmCreate` still asks `CanOffer`. Callers can check `Active` afterwards.
void ResourceRewardedPickup::Create() {
    if (!oneActivePerLevel || !CurrentLevel().IsActiveRewardedPickupByType(type)) ConfirmCreate();
}

void ResourceRewardedPickup::ConfirmCreate() {
    if (!CanOffer()) return;
    // Has to follow `CanOffer`, which demands an empty stacker.
    if (showStackOnCreate) CreateStack();
    ui->Setup(*this, baseRewardAmount, {this, &ResourceRewardedPickup::Reward});
    ui->UpdateInactiveVisibility(true);
    interactCollider->SetEnabled(true);
    active = true;
    // With a lifetime of 0 or less no countdown starts, and the offer stays until it is rewarded
    // or reset.
    if (!disappear && pickupLifeTime > 0) {
        timer = pickupLifeTime;
        disappear = true;
    }
    onCreated.Raise();
    CurrentLevel().SyncActiveRewardPickupAmountByType(type);
}

// A reward below `maxPickupAmount` gets one item per unit: 30 under a limit of 50 makes 30 items
// worth 1 each. A count of 0 skips the loop, and with it the division by `count`.
void ResourceRewardedPickup::CreateStack() {
    const int count = std::min(baseRewardAmount, maxPickupAmount);
    for (int made = 0; made < count; ++made) {
        if (const auto item = spawner->TrySpawn(baseRewardAmount / count)) item->SetLocked(true);
    }
    unpaidStack = true;
}

// Puts back the pile that `RecordPile` wrote for this bay and type, so `Init` must have found the
// bay by now. The first spawn that fails ends the whole restore, not just its entry.
void ResourceRewardedPickup::OnStart() {
    if (!bayIndex) return;
    const auto pile = GameDataManager::I()->LevelSaveData().GetRewardedPile(*bayIndex, static_cast<int>(type));
    // A file that was edited may ask for more than the pile holds, or for notes worth nothing.
    for (const LevelSave::StorageResourceData& entry : pile) {
        if (entry.type != spawner->Data()->Type() || entry.resourceValue < 1) continue;
        for (int made = 0; made < entry.amount; ++made) {
            if (!spawner->TrySpawn(entry.resourceValue)) return;
        }
    }
}

// An unpaid pile is left out, or `OnStart` would hand it over for free at the next load. Bay and
// type together name the record, so two pickups of one type in a bay would share it.
void ResourceRewardedPickup::RecordPile(bool save) const {
    if (!bayIndex || unpaidStack) return;
    GameDataManager::I()->LevelSaveData().SetRewardedPile(*bayIndex, static_cast<int>(type),
                                                          CountStock(stacker->GetStoredItems()), save);
}

void ResourceRewardedPickup::Reward() {
    // With `showStackOnCreate` the pile is already standing here, and a second one must not be
    // added.
    if (!unpaidStack) CreateStack();
    // Must be cleared before `RecordPile` below, which skips an unpaid pile, and before a later
    // `Reset`, which would clean the earned pile away.
    unpaidStack = false;
    interactCollider->SetEnabled(false);
    active = false;
    for (const auto& item : stacker->GetStoredItems()) item->LockCooldown(UnlockDelay);
    RecordPile(true);
    ui->UpdateVisibility(false, true);
    ui->UpdateInactiveVisibility(false);
    onRewarded.Raise();
}

// Serves an offer that ran out or was withdrawn, and gives `Init` its starting state. A pile that
// has been paid for stays, as `Reward` has already cleared `unpaidStack`.
void ResourceRewardedPickup::Reset() {
    ui->DisableUI();
    ui->UpdateInactiveVisibility(false);
    ui->Reset();
    active = false;
    disappear = false;
    interactCollider->SetEnabled(false);
    timer = pickupLifeTime;
    // A locked pile left behind would keep this spot from ever offering again.
    if (std::exchange(unpaidStack, false)) stacker->Clean();
    onReset.Raise();
}

void ResourceRewardedPickup::OnFrame() {
    if (!disappear) return;
    timer -= engine::Time::Delta();
    if (timer <= 0) Reset();
}

// Before an offer is up, the amount is kept for `ConfirmCreate` to show; on an active one the
// panel is updated at once.
void ResourceRewardedPickup::SetBaseRewardAmount(int amount) {
    baseRewardAmount = amount;
    if (active) ui->UpdateRewardAmount(amount);
    ShowVisualFor(amount);
}

// The last entry whose threshold is met wins, so `visuals` must be sorted by rising
// `showAfterAmount`. With thresholds of 0, 500 and 2000, an amount of 700 picks the second. An
// amount below them all falls back to the first entry, and an empty list switches nothing.
void ResourceRewardedPickup::ShowVisualFor(int amount) const {
    const RewardedVisualType* chosen = visuals.data();
    for (const RewardedVisualType& look : visuals) {
        if (look.showAfterAmount <= amount) chosen = &look;
    }
    // The chosen one is not switched off first, or it would pop in again at every sync.
    for (const RewardedVisualType& look : visuals) look.visual->SetActive(look.visual == chosen->visual);
}

void ResourceRewardedPickup::OnInteractionEnter(Pawn& pawn) {
    if (active && pawn.IsPlayer()) onInteractEnter.Raise();
}

// The panel is opened here and not on entry, so an offer that comes up while the player is already
// standing there opens too.
void ResourceRewardedPickup::OnInteractionStay(Pawn& pawn) {
    if (!active || !pawn.IsPlayer()) return;
    ui->UpdateVisibility(true, true);
    ui->UpdateInactiveVisibility(false);
    onInteractStay.Raise();
}

// An offer that ended while the player stood there stops at the check, its panel having been dealt
// with in `Reward` or `Reset`. `onInteractExit` is not raised then, so listeners cannot count on
// one exit for each entry.
void ResourceRewardedPickup::OnInteractionExit(Pawn& pawn) {
    if (!active || !pawn.IsPlayer()) return;
    ui->UpdateVisibility(false, true);
    ui->UpdateInactiveVisibility(true);
    onInteractExit.Raise();
}
