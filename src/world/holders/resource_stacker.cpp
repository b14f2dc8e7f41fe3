/*
 * Lays out a pile, choosing between three ways: snapping, sliding together, or flying one after
 * another. Arrivals and takes do not move anything directly but start one delayed refresh, and
 * further changes join it while it is pending. That pending handle also holds back every unforced
 * layout on an active pile. Unlike a shelf, a pile moves its locked items too.
 */
#include "world/holders/resource_stacker.h"

#include "core/helpers/curves.h"
#include "engine/data/type.h"

namespace {

constexpr float SlideSeconds = 0.1f;
constexpr float FlightSeconds = 0.35f;

}  // namespace

void ResourceStacker::Describe(engine::Type<ResourceStacker>& type) {
    DescribeSlots(type.Base<ResourceHolder>());
    type.Field("localRowOffset", &ResourceStacker::localRowOffset)
        .Field("delayAddStacker", &ResourceStacker::delayAddStacker)
        .Field("delayIntervalRefreshResources", &ResourceStacker::delayIntervalRefreshResources);
}

// The first arrival sets the time and later ones do not extend it: with a delay of 5, items
// arriving at 0, 2 and 4 seconds are all laid out at 5.
void ResourceStacker::OnAdd(ResourcePickup&) {
    if (delayAddStacker <= 0) {
        OnRefresh(false);
    } else if (!delayedRefresh) {
        delayedRefresh = Start(RefreshAfter(engine::Seconds(delayAddStacker)));
    }
}

// `Take` asks for a layout right after this hook, and the handle set here makes that request
// return early. If an arrival is already waiting, its longer delay stands.
void ResourceStacker::OnTake(ResourcePickup&) {
    // The player sweeps up a whole pile in one step: lay out what is left once, and not after each item.
    if (!delayedRefresh) delayedRefresh = Start(RefreshAfter(engine::EndOfFrame{}));
}

engine::Routine ResourceStacker::RefreshAfter(engine::Wait wait) {
    co_await wait;
    // This routine is still running, so its handle is still set. Unless it is cleared first,
    // `OnRefresh` takes the layout for pending and skips it.
    delayedRefresh = {};
    OnRefresh(false);
}

void ResourceStacker::OnRefresh(bool force) {
    // Nothing can be animated on an inactive pile.
    if (force || !Object().IsActive()) return SnapIntoSlots();
    if (delayedRefresh) return;
    if (!delayIntervalRefreshResources) return SlideIntoSlots();

    // A second flight starts over from slot 0 with the current stock; the old one would otherwise
    // go on launching items alongside it.
    delayedRefreshInterval.Stop();
    delayedRefreshInterval = Start(FlyIntoSlots(*delayIntervalRefreshResources));
}

void ResourceStacker::SnapIntoSlots() {
    for (int slot = 0; const Item& item : storedItems) {
        item->StopAllRoutines();
        Adopt(*item);
        item->Object().SetPose(GetIndexPosition(slot++), ItemRotation());
        item->Object().SetLocalScale(engine::One);
    }
}

void ResourceStacker::SlideIntoSlots() {
    for (int slot = 0; const Item& item : storedItems) {
        Adopt(*item);
        item->Animate(GetIndexPosition(slot++), ItemRotation(), engine::One, SlideSeconds, Curves::EaseIn());
    }
}

engine::Routine ResourceStacker::FlyIntoSlots(float interval) {
    // The stock can change during each wait, so the loop goes by index and reads the count afresh;
    // an iterator could be left dangling.
    for (int slot = 0; slot < Count(); ++slot) {
        const Item item = storedItems[static_cast<std::size_t>(slot)];
        item->StopAllRoutines();
        Adopt(*item);
        item->AnimateFlyPosition(GetIndexPosition(slot), ItemRotation(), engine::One, FlightSeconds, {},
                                 engine::Ease::InOutQuad);
        // Waits between launches, not for landings: at 0.1 seconds apart and normal game speed,
        // four flights of 0.35 seconds overlap.
        co_await engine::RealSeconds(interval);
    }
}

void ResourceStacker::Adopt(ResourcePickup& item) {
    // Has to come before any new animation, which it would otherwise kill as well.
    item.KillTweens();
    if (item.Object().Parent() != holder) item.Object().SetParent(holder);
    item.LieStill();
}
