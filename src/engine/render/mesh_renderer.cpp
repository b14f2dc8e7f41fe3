/*
 * Picks the material for each mesh of a model and hands the draw list one item per visible mesh. A
 * slot is looked up in three steps: the renderer's own copy, then the shared material, then the
 * plain one made from `color` and `paint`. The items are kept between calls and the list gets
 * pointers to them, so it must not be used after `SetModel` or the renderer's end.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/data/type.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"

namespace engine {
namespace {

DrawItem::Look LookOf(const Material& material, const PropertySet& properties) {
    const Color emission = material.emits ? material.emission : Black;
    return {.tint = material.color.WithAlpha(material.color.a * (material.fades ? material.visibility : 1)),
            .paint = material.paint,
            .emission = {emission.r, emission.g, emission.b},
            .unlit = material.unlit,
            .transparent = material.transparent,
            .texture = (properties.texture ? properties.texture : material.texture).Get(),
            .tiling = material.tiling};
}

// The reference holds until the vector next grows. A negative slot throws, from `at`.
template <class T>
T& Grown(std::vector<T>& slots, int slot) {
    if (slot >= std::ssize(slots)) slots.resize(slot + 1);
    return slots.at(slot);
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("model", &MeshRenderer::model)
        .Field("materials", &MeshRenderer::materials)
        .Field("color", &MeshRenderer::color)
        .Field("paint", &MeshRenderer::paint)
        .Field("castShadows", &MeshRenderer::castShadows)
        .AfterRead(&MeshRenderer::MakePlainMaterial)
        .State("shownColor", &MeshRenderer::GetColor)
        .State("shownPaint", &MeshRenderer::Paint)
        .Action("SetColor", &MeshRenderer::SetColor)
        .Action("SetPaint", &MeshRenderer::SetPaint);
}

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::MakePlainMaterial() {
    plain = {.color = color, .paint = paint};
}

void MeshRenderer::SetModel(Asset<Model> newModel) {
    model = std::move(newModel);
    // The items point at the old model's meshes; `AddTo` makes new ones.
    items.clear();
}

int MeshRenderer::MaterialCount() const {
    return std::max({1, static_cast<int>(materials.size()), model ? model->SlotCount() : 0});
}

const Material& MeshRenderer::GetMaterial(int slot) const {
    if (slot < std::ssize(ownMaterials) && ownMaterials[slot]) return *ownMaterials[slot];
    if (slot < std::ssize(materials) && materials[slot]) return *materials[slot];
    return plain;
}

const std::shared_ptr<Material>& MeshRenderer::OwnMaterial(int slot) {
    std::shared_ptr<Material>& own = Grown(ownMaterials, slot);
    // `own` is still null here, so this copies the shared or plain material. Later changes to that
    // one no longer reach this slot.
    if (!own) own = std::make_shared<Material>(GetMaterial(slot));
    return own;
}

Asset<Material> MeshRenderer::SharedMaterial(int slot) const {
    return slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void MeshRenderer::SetSharedMaterial(Asset<Material> material, int slot) {
    Grown(materials, slot) = std::move(material);
    // Without this the old copy would go on hiding the new shared material.
    Grown(ownMaterials, slot).reset();
}

void MeshRenderer::AddTo(DrawList& list) {
    if (!model) return;
    if (items.empty()) {
        // All are added before the loop below takes their addresses, as growth would move them.
        // `castShadows` is copied into them only here.
        for (const Mesh& mesh : model->Meshes()) items.push_back({.mesh = &mesh, .castsShadow = castShadows});
    }
    const Mat4 matrix = Object().DrawMatrix();
    for (DrawItem& item : items) {
        item.Update(matrix, LookOf(GetMaterial(item.mesh->slot), Properties()));
        // With `fades` set and a visibility of 0 the alpha is 0, and the item is left out.
        if (item.look.tint.a > 0 && item.bounds.size != Zero) list.items.push_back(&item);
    }
}

}  // namespace engine
