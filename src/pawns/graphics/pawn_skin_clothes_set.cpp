/*
 * Hides the listed garments, then shows a random top, random trousers and, by the cap chance, a
 * cap, which is remembered so that it can be hidden and shown later.
 */
#include "pawns/graphics/pawn_skin_clothes_set.h"

#include "core/helpers/collection_ext.h"
#include "engine/data/type.h"

namespace {

constexpr float CapChance = 0.5f;

}  // namespace

void PawnSkinClothesSet::Describe(engine::Type<PawnSkinClothesSet>& type) {
    type.Field("caps", &PawnSkinClothesSet::caps)
        .Field("upper", &PawnSkinClothesSet::upper)
        .Field("pants", &PawnSkinClothesSet::pants);
}

void PawnSkinClothesSet::GenerateRandomClothes() {
    for (const auto* pieces : {&caps, &upper, &pants}) {
        // Clears any earlier outfit first, as this can run again on a dressed skin.
        for (const engine::Ref<engine::SceneObject>& piece : *pieces) piece->SetActive(false);
    }
    CollectionExt::GetRandomElement(upper)->SetActive(true);
    CollectionExt::GetRandomElement(pants)->SetActive(true);
    currentCap = engine::Random::Shared().Value() < CapChance ? CollectionExt::GetRandomElement(caps) : nullptr;
    ToggleCap(true);
}

void PawnSkinClothesSet::ToggleCap(bool toggle) {
    // A bare-headed outfit has no cap to toggle and stays as it is.
    if (currentCap) currentCap->SetActive(toggle);
}
