#pragma once
#include <span>

#include "state/level/zone_type.h"
#include "world/step_on_rule.h"
#include "world/timed/generic_time_interactable.h"
#include "world/zones/zone_surfaces.h"

/// A place under a zone that offers the designs of one upgrade level, until one of them is chosen.
class ZoneUpgrade : public engine::Component {
public:
    static void Describe(engine::Type<ZoneUpgrade>& type);

    /// This garage's variants of an upgrade level, counted from 1. Empty when it has no such level.
    static std::span<const ZoneDesign> Variants(int level);
    /// Empty when there is no such variant.
    static ZoneDesign UpgradeData(int level, int variant);
    /// The last one chosen. The garage's default when there is none, or when the save names one that does not exist.
    static ZoneDesign CurrentUpgradeData(ZoneType zone);
    /// A variant of the level after the last one chosen.
    static ZoneDesign NextUpgradeData(ZoneType zone, int variantIndex);

    void OpenUI();

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsChosen() const;

    int level = 1;
    engine::Ref<engine::SceneObject> cameraPlace;  ///< Without it the camera stays on the player.
    engine::Event<> onChosen;                      ///< At the choice, and at each later load.

    ZoneType zoneType = ZoneType::None;
};

/// Where the player stands to call up a `ZoneUpgrade`. It answers the player's body on its square, as a pay spot does,
/// and one that appears under the player, as the next level's does where the last choice was made, waits for the
/// player to step off and on.
class ZoneUpgradeInteractable final : public GenericTimeInteractable {
public:
    static void Describe(engine::Type<ZoneUpgradeInteractable>& type);

    void OnInteractionEnter(Pawn& pawn) override;
    void OnInteractionStay(Pawn& pawn) override;
    void OnInteractionExit(Pawn& pawn) override;

private:
    void OnEnable() override;

    StepOnRule stepOn;
};
