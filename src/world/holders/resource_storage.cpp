/*
 * Arranges a shelf whose items are handled through two zones instead of being touched. At creation
 * it makes itself known to the zones, which serve nobody before that. Adding an item attaches it
 * to the holder and turns its collision off but leaves the move to its slot to others; `OnRefresh`
 * later slides whatever is unlocked into place.
 */
#include "world/holders/resource_storage.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"
#include "world/holders/resource_storage_interactable.h"

namespace {

constexpr float SlideSeconds = 0.2f;

}

void ResourceStorage::Describe(engine::Type<ResourceStorage>& type) {
    DescribeSlots(type.Base<ResourceHolder>());
    type.Field("depositInteractable", &ResourceStorage::depositInteractable)
        .Field("withdrawInteractable", &ResourceStorage::withdrawInteractable)
        .Field("allowedMechanics", &ResourceStorage::allowedMechanics);
}

void ResourceStorage::OnCreate() {
    if (depositInteractable) depositInteractable->Setup(this);
    if (withdrawInteractable) withdrawInteractable->Setup(this);
}

void ResourceStorage::OnAdd(ResourcePickup& item) {
    item.Object().SetParent(holder);
    item.ToggleCollision(false);
}

void ResourceStorage::OnTake(ResourcePickup& item) {
    item.ToggleTrail(true);
}

// Ignores `force`: a shelf slides its items in either case.
void ResourceStorage::OnRefresh(bool) {
    for (int slot = 0; slot < Count(); ++slot) {
        ResourcePickup& item = *storedItems[static_cast<std::size_t>(slot)];
        // The locked item keeps its slot: if the second of three is locked, the third still goes
        // to slot 2 and a gap waits for the second.
        if (item.Locked()) continue;

        // A deposit aims in this object's space but hops in the holder's, so that is where the slots really are.
        const engine::Vec3 position = GetIndexPosition(slot) + holder->LocalPosition();
        item.KillTweens();
        item.Animate(position, ItemRotation(), engine::One, SlideSeconds, Curves::EaseIn());
    }
}
