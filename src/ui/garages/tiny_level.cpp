/*
 * Lays heaps of items on a garage's miniature, clears them again, and sets the animators of two
 * miniatures going. `TinyLevel` hands its calls to its pile, or does nothing without one. A pile
 * keeps no list of its items: they are its object's children, so clearing it takes whatever else
 * is parented there too.
 */
#include "ui/garages/tiny_level.h"

#include <algorithm>

#include "core/helpers/animation_hashes.h"
#include "core/helpers/transform_ext.h"
#include "engine/data/type.h"
#include "engine/motion/tween.h"
#include "world/items/resource_pickup.h"
#include "world/resources/resource_data.h"

namespace UI::SelectGarage {
namespace {

constexpr float VanishTime = 0.3f;
constexpr engine::AnimatorId RadioPlays{"Toggle"};
constexpr int Spraying = 4;  ///< As the characters' animator numbers its actions.

}  // namespace

// With three columns, index 7 lies in row 2, column 1, both counted from zero. A column count
// below one is taken as one, which also keeps the division from failing.
GridPlace::GridPlace(int index, int columns) {
    const std::div_t place = std::div(index, std::max(columns, 1));
    row = static_cast<float>(place.quot);
    column = static_cast<float>(place.rem);
}

void ResourcePile::Describe(engine::Type<ResourcePile>& type) {
    type.Field("resourceData", &ResourcePile::resourceData)
        .Field("colCount", &ResourcePile::colCount)
        .Field("countPerPack", &ResourcePile::countPerPack)
        .Field("localItemRotation", &ResourcePile::localItemRotation)
        .Field("rowOffset", &ResourcePile::rowOffset)
        .Field("colOffset", &ResourcePile::colOffset);
}

// Rounds up: 25 at 10 to a pack gives three items, and the last is also worth 10. Nothing is laid
// for zero or less. Places are counted from the first on each call, so a second call without
// clearing lays items over the old ones.
void ResourcePile::Spawn(int amount) {
    // With a pack of zero the amount would never run down and the loop would not end.
    const int perPack = std::max(countPerPack, 1);
    for (int index = 0; amount > 0; ++index, amount -= perPack) {
        const GridPlace place(index, colCount);
        ResourcePickup& item = *engine::Instantiate(*resourceData->PickupPrefab(), {.parent = Object()});
        item.SetResourceValue(perPack);
        item.Object().SetLocalPosition(rowOffset * place.row + colOffset * place.column);
        item.Object().SetLocalEulerAngles(localItemRotation);
        item.ToggleKinematic(true);
    }
}

// The items remain children until their 0.3 seconds are over. Each callback destroys only its own
// item, so those laid in the meantime stay.
void ResourcePile::Vanish() {
    for (const auto& item : Object().Children()) {
        engine::Tweens::Scale(*item, engine::Zero, VanishTime).OnComplete(item, [item] { engine::Destroy(*item); });
    }
}

void ResourcePile::Empty() {
    TransformExt::DestroyChildren(Object(), true);
}

void TinyLevel::Describe(engine::Type<TinyLevel>& type) {
    type.Field("resourcePile", &TinyLevel::resourcePile)
        .Action("SpawnIdleMoney", &TinyLevel::SpawnIdleMoney)
        .Action("RemoveIdleMoney", &TinyLevel::RemoveIdleMoney);
}

void TinyLevel::SpawnIdleMoney(int count) {
    if (resourcePile) resourcePile->Spawn(count);
}

void TinyLevel::RemoveIdleMoney() {
    if (resourcePile) resourcePile->Vanish();
}

void Level1AnimController::Describe(engine::Type<Level1AnimController>& type) {
    type.Field("radioAnimationController", &Level1AnimController::radioAnimationController);
}

void Level1AnimController::OnEnable() {
    radioAnimationController->SetBool(RadioPlays, true);
}

void Level2AnimController::Describe(engine::Type<Level2AnimController>& type) {
    type.Field("workerAnimationController", &Level2AnimController::workerAnimationController);
}

void Level2AnimController::OnEnable() {
    workerAnimationController->SetInteger(AnimationHashes::ACTION_TYPE, Spraying);
}

}  // namespace UI::SelectGarage
