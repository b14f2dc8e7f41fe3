/*
 * Applies a zone's design to its walls, doors and floors. Walls and door ways go through Recolor,
 * which sets up to three material slots on a renderer; door leaves and floors take a single
 * colour. An empty design or an unset renderer is passed over, so parts may be only partly filled
 * in.
 */
#include "world/zones/zone_surfaces.h"

#include "engine/data/type.h"
#include "engine/render/mesh_renderer.h"
#include "state/config/environment_data.h"

namespace {

/// The material slots of a wall or a door way.
enum Slot { Main, Top, Bottom };

// The defaults at the end make a band with only a slot and a colour a plain one, which is how Door
// uses it.
struct Band {
    Slot slot;
    engine::Color color;
    bool useMaterial = false;
    engine::Asset<engine::Material> material = {};
};

// Each band names its slot, so their order in the list does not matter.
void Recolor(engine::Ref<engine::MeshRenderer> renderer, std::initializer_list<Band> bands) {
    if (!renderer) return;
    for (const Band& band : bands) {
        // A renderer with a single material takes just the Main band, slot 0, and the other two
        // are skipped.
        if (band.slot >= renderer->MaterialCount()) continue;
        if (band.useMaterial) {
            renderer->SetSharedMaterial(band.material, band.slot);
        } else {
            // A plain band must not keep the pattern of a design that was tried before it.
            renderer->SetSharedMaterial({}, band.slot);
            // Must follow the clearing above, which would otherwise replace the material that has
            // just been coloured.
            renderer->OwnMaterial(band.slot)->color = band.color;
        }
    }
}

}  // namespace

void Wall::Describe(engine::Type<Wall>& type) {
    type.Base<ColorUpgradable>()
        .Field("leftMeshRenderer", &Wall::leftMeshRenderer)
        .Field("leftMeshFilter", &Wall::leftMeshFilter)
        .Field("rightMeshRenderer", &Wall::rightMeshRenderer)
        .Field("rightMeshFilter", &Wall::rightMeshFilter);
}

void Wall::Upgrade(const ZoneDesign& design) {
    if (!design) return;
    const LevelEnvironmentUpgradeData& look = *design;
    Recolor(leftMeshRenderer, {{Top, look.topColorLeft, look.useMaterialForTopLeft, look.topMaterialLeft},
                               {Main, look.mainColorLeft, look.useMaterialForMainLeft, look.mainMaterialLeft},
                               {Bottom, look.bottomColorLeft, look.useMaterialForBottomLeft, look.bottomMaterialLeft}});
    Recolor(rightMeshRenderer,
            {{Top, look.topColorRight, look.useMaterialForTopRight, look.topMaterialRight},
             {Main, look.mainColorRight, look.useMaterialForMainRight, look.mainMaterialRight},
             {Bottom, look.bottomColorRight, look.useMaterialForBottomRight, look.bottomMaterialRight}});
    // A design that names no model for a side leaves the shape of that side as it is, though its
    // bands have already changed.
    if (leftMeshFilter && look.meshRendererLeft) leftMeshFilter->SetModel(look.meshRendererLeft);
    if (rightMeshFilter && look.meshRendererRight) rightMeshFilter->SetModel(look.meshRendererRight);
}

void Door::Describe(engine::Type<Door>& type) {
    type.Base<ColorUpgradable>()
        .Field("leftDoor", &Door::leftDoor)
        .Field("leftDoorWay", &Door::leftDoorWay)
        .Field("rightDoor", &Door::rightDoor)
        .Field("rightDoorWay", &Door::rightDoorWay);
}

void Door::Upgrade(const ZoneDesign& design) {
    if (!design) return;
    const LevelEnvironmentUpgradeData& look = *design;
    // The leaves are tested here because they are used directly, while Recolor makes the same test
    // for the door ways.
    if (leftDoor) leftDoor->SetColor(look.leftDoor);
    if (rightDoor) rightDoor->SetColor(look.rightDoor);
    Recolor(leftDoorWay, {{Top, look.topLeftDoorWay}, {Main, look.mainLeftDoorWay}, {Bottom, look.bottomLeftDoorWay}});
    Recolor(rightDoorWay,
            {{Top, look.topRightDoorWay}, {Main, look.mainRightDoorWay}, {Bottom, look.bottomRightDoorWay}});
}

void Floor::Describe(engine::Type<Floor>& type) {
    type.Field("meshRenderer", &Floor::meshRenderer);
}

void Floor::Upgrade(const ZoneDesign& design) {
    // Floors have no bands, so the one colour goes to the renderer as a whole.
    if (design && meshRenderer) meshRenderer->SetColor(design->floorColor);
}
