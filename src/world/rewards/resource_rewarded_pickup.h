#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "pawns/actions/interactable.h"

class ResourceSpawner;
class ResourceStacker;
namespace UI::Elements::ResourceAds {
class ResourceAdUI;
}

enum class RewardedPickupType : int {
    None,
    PitStop,       ///< Offered at the bay nearest to the player.
    Construction,  ///< Offered and priced by a `ConstructionRewardedPickup`.
};

/// One look of a rewarded stack, for rewards from `showAfterAmount` up.
struct RewardedVisualType {
    static void Describe(engine::Type<RewardedVisualType>& type);

    engine::Ref<engine::SceneObject> visual;
    int showAfterAmount = 0;
};

/// A spot that now and then offers a pile of resources for a rewarded advert.
class ResourceRewardedPickup : public engine::Component, public IInteractable {
public:
    static void Describe(engine::Type<ResourceRewardedPickup>& description);

    RewardedPickupType Type() const { return type; }
    bool OneActivePerLevel() const { return oneActivePerLevel; }
    engine::Ref<ResourceSpawner> Spawner() const { return spawner; }
    /// An offer stands.
    bool Active() const { return active; }
    bool IsStackerEmpty() const;

    const std::string& RewardAdId() const { return rewardAdId; }
    void SetAdId(std::string adId) { rewardAdId = std::move(adId); }
    /// Adds the level and the zone, if the spot is in one.
    std::string AddDetailsForPlacement(std::string_view placement) const;

    int BaseRewardAmount() const { return baseRewardAmount; }
    /// Leaves the advert id as it is.
    void SetBaseRewardAmount(int amount);

    /// Starts an offer, unless one stands, the last pile is still there, no advert is loaded or the tutorial is on.
    void ConfirmCreate();
    /// The same, but it heeds `oneActivePerLevel`.
    void Create();
    /// Pays out, even if the offer was withdrawn while its advert played.
    void Reward();
    /// Withdraws the offer, with the pile if that has not been paid for.
    void Reset();

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

    engine::Event<> onCreated;
    engine::Event<> onRewarded;

private:
    using ResourceAdUI = UI::Elements::ResourceAds::ResourceAdUI;

    void OnCreate() override { Init(); }
    void OnStart() override;
    void OnFrame() override;

    void Init();
    /// A pile that has been paid for is kept in the level's record, under its bay, until it has all been picked up.
    void RecordPile(bool save) const;
    bool CanOffer() const;
    void CreateStack();
    void ShowVisualFor(int amount) const;

    RewardedPickupType type = RewardedPickupType::None;
    engine::Ref<engine::Collider> interactCollider;
    engine::Ref<ResourceAdUI> uiOneButton;
    engine::Ref<ResourceAdUI> uiTwoButtons;
    engine::Ref<ResourceSpawner> spawner;
    engine::Ref<ResourceStacker> stacker;
    int maxPickupAmount = 10;  ///< A larger reward is split evenly over this many items, and the remainder is lost.
    int rewardAmount = 0;
    float pickupLifeTime = 0;  ///< Seconds of game time that an offer stands. With 0, until it is taken.
    bool showStackOnCreate = false;
    bool oneActivePerLevel = false;
    std::vector<RewardedVisualType> visuals;
    engine::Event<> onReset;

    bool active = false;
    std::string rewardAdId;
    int baseRewardAmount = 0;
    bool unpaidStack = false;  ///< The pile is only on show, and locked.
    bool disappear = false;    ///< The lifetime is counting down.
    float timer = 0;
    engine::Ref<ResourceAdUI> ui;
    std::optional<int> bayIndex;  ///< Of the bay that the spot belongs to; a spot without one keeps no record.
};
