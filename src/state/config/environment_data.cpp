/*
 * Registers the fields of the records that describe how a level's zones, walls, doors and people
 * look, and answers two lookups on them. The records nest: a level's environment holds a default
 * design and lists of upgrade designs, and each design holds its own icons by zone. Both lookups
 * return an empty value when there is nothing to find, so callers have to allow for one.
 */
#include "state/config/environment_data.h"

#include <algorithm>

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "pawns/graphics/pawn_skin.h"

void SpriteForZoneType::Describe(engine::Type<SpriteForZoneType>& type) {
    type.Field("zoneType", &SpriteForZoneType::zoneType).Field("sprite", &SpriteForZoneType::sprite);
}

void LevelEnvironmentUpgradeData::Describe(engine::Type<LevelEnvironmentUpgradeData>& type) {
    using Design = LevelEnvironmentUpgradeData;
    // A band's flag, material and colour are three separate fields, so a design can hold both
    // looks at once and the flag decides between them. A new band or side needs all three here as
    // well as in the struct.
    type.Field("icon", &Design::icon)
        .Field("floorColor", &Design::floorColor)
        .Field("meshRendererLeft", &Design::meshRendererLeft)
        .Field("meshRendererRight", &Design::meshRendererRight)
        .Field("useMaterialForTopLeft", &Design::useMaterialForTopLeft)
        .Field("topMaterialLeft", &Design::topMaterialLeft)
        .Field("topColorLeft", &Design::topColorLeft)
        .Field("useMaterialForMainLeft", &Design::useMaterialForMainLeft)
        .Field("mainMaterialLeft", &Design::mainMaterialLeft)
        .Field("mainColorLeft", &Design::mainColorLeft)
        .Field("useMaterialForBottomLeft", &Design::useMaterialForBottomLeft)
        .Field("bottomMaterialLeft", &Design::bottomMaterialLeft)
        .Field("bottomColorLeft", &Design::bottomColorLeft)
        .Field("useMaterialForTopRight", &Design::useMaterialForTopRight)
        .Field("topMaterialRight", &Design::topMaterialRight)
        .Field("topColorRight", &Design::topColorRight)
        .Field("useMaterialForMainRight", &Design::useMaterialForMainRight)
        .Field("mainMaterialRight", &Design::mainMaterialRight)
        .Field("mainColorRight", &Design::mainColorRight)
        .Field("useMaterialForBottomRight", &Design::useMaterialForBottomRight)
        .Field("bottomMaterialRight", &Design::bottomMaterialRight)
        .Field("bottomColorRight", &Design::bottomColorRight)
        .Field("leftDoor", &Design::leftDoor)
        .Field("rightDoor", &Design::rightDoor)
        .Field("topLeftDoorWay", &Design::topLeftDoorWay)
        .Field("mainLeftDoorWay", &Design::mainLeftDoorWay)
        .Field("bottomLeftDoorWay", &Design::bottomLeftDoorWay)
        .Field("topRightDoorWay", &Design::topRightDoorWay)
        .Field("mainRightDoorWay", &Design::mainRightDoorWay)
        .Field("bottomRightDoorWay", &Design::bottomRightDoorWay)
        .Field("specialItemIcons", &Design::specialItemIcons);
}

engine::Sprite LevelEnvironmentUpgradeData::SpecialItemIcon(ZoneType zoneTypeToSearch) const {
    // Compares the zoneType of each entry and stops at the first match, so a second entry for the
    // same zone is never used.
    const auto found = std::ranges::find(specialItemIcons, zoneTypeToSearch, &SpriteForZoneType::zoneType);
    // A zone without an entry is a normal case and yields an empty sprite, not an error.
    return found == specialItemIcons.end() ? engine::Sprite() : found->sprite;
}

void UpgradesDataList::Describe(engine::Type<UpgradesDataList>& type) {
    type.Field("animateWalls", &UpgradesDataList::animateWalls).Field("dataList", &UpgradesDataList::dataList);
}

void LevelEnvironmentData::Describe(engine::Type<LevelEnvironmentData>& type) {
    // The default design and the upgrade list form one series that is offset by one: level 0 is
    // defaultDesign, level 1 is upgradeData[0] and level 3 is upgradeData[2].
    type.Field("defaultClientSkins", &LevelEnvironmentData::defaultClientSkins)
        .Field("defaultWorkerSkin", &LevelEnvironmentData::defaultWorkerSkin)
        .Field("defaultCookSkin", &LevelEnvironmentData::defaultCookSkin)
        .Field("defaultDesign", &LevelEnvironmentData::defaultDesign)
        .Field("upgradeData", &LevelEnvironmentData::upgradeData);
}

engine::Ref<PawnSkin> LevelEnvironmentData::GetRandomClientSkin() const {
    // The skins are references to shared templates, and the same one can come up several times
    // running.
    return CollectionExt::GetRandomOrDefault(defaultClientSkins);
}
