#pragma once
#include <vector>

#include "core/values/optional.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "state/level/zone_type.h"

class PawnSkin;
namespace engine {
struct Material;
class Model;
}  // namespace engine

struct SpriteForZoneType {
    static void Describe(engine::Type<SpriteForZoneType>& type);

    ZoneType zoneType = ZoneType::None;
    engine::Sprite sprite;
};

/// One design of a zone. Each wall has three bands; a band shows its material when its flag is set, else its colour.
struct LevelEnvironmentUpgradeData {
    static constexpr engine::Color grey{0.5f, 0.5f, 0.5f, 1};

    static void Describe(engine::Type<LevelEnvironmentUpgradeData>& type);

    /// Empty when the zone has none.
    engine::Sprite SpecialItemIcon(ZoneType zoneTypeToSearch) const;

    engine::Sprite icon;
    engine::Color floorColor = engine::Transparent;
    engine::Asset<engine::Model> meshRendererLeft, meshRendererRight;  ///< Empty keeps the wall's own.

    bool useMaterialForTopLeft = false, useMaterialForMainLeft = false, useMaterialForBottomLeft = false;
    engine::Asset<engine::Material> topMaterialLeft, mainMaterialLeft, bottomMaterialLeft;
    engine::Color topColorLeft, mainColorLeft, bottomColorLeft;

    bool useMaterialForTopRight = false, useMaterialForMainRight = false, useMaterialForBottomRight = false;
    engine::Asset<engine::Material> topMaterialRight, mainMaterialRight, bottomMaterialRight;
    engine::Color topColorRight, mainColorRight, bottomColorRight;

    engine::Color leftDoor, rightDoor;
    engine::Color topLeftDoorWay = grey, mainLeftDoorWay = grey, bottomLeftDoorWay = grey;
    engine::Color topRightDoorWay = grey, mainRightDoorWay = grey, bottomRightDoorWay = grey;

    std::vector<SpriteForZoneType> specialItemIcons;
};

/// The designs offered at one upgrade level.
struct UpgradesDataList {
    static void Describe(engine::Type<UpgradesDataList>& type);

    bool animateWalls = false;
    std::vector<engine::Asset<LevelEnvironmentUpgradeData>> dataList;
};

/// How a level's people and zones look.
struct LevelEnvironmentData {
    static void Describe(engine::Type<LevelEnvironmentData>& type);

    /// Empty when there are none.
    engine::Ref<PawnSkin> GetRandomClientSkin() const;

    std::vector<engine::Ref<PawnSkin>> defaultClientSkins;
    engine::Ref<PawnSkin> defaultWorkerSkin;
    engine::Ref<PawnSkin> defaultCookSkin;
    engine::Asset<LevelEnvironmentUpgradeData> defaultDesign;  ///< Upgrade level 0.
    Optional<std::vector<UpgradesDataList>> upgradeData;       ///< The first entry is upgrade level 1.
};
