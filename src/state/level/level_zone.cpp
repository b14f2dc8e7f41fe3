/*
 * Turns physics contacts into zone events and can log the milestones under a zone. When created, a
 * zone hands itself to its bounds, which add a trigger box to their own object. A contact then
 * goes from the box through `PawnOf` to the zone, and from there to the game events. A player
 * raises two events for one contact, first the one for any pawn and then the one for players.
 */
#include "state/level/level_zone.h"

#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/log.h"
#include "pawns/player/player.h"
#include "state/events.h"
#include "state/milestones/milestone.h"
#include "state/milestones/milestone_listener.h"

namespace {

void Announce(ZoneType zone, Pawn& pawn, const engine::Event<ZoneType, Pawn&>& anyPawn,
              const engine::Event<ZoneType, Player&>& playerOnly) {
    anyPawn.Raise(zone, pawn);
    if (auto* player = pawn.As<Player>()) playerOnly.Raise(zone, *player);
}

template <class T>
std::string ListIds(const engine::SceneObject& zone, const std::string& (T::*id)() const) {
    std::string lines;
    // Inactive objects are included, so the list also shows what is switched off at the moment.
    for (const auto& found : zone.GetComponentsInChildren<T>(engine::Inactive::Include))
        lines += ((*found).*id)() + " \n";
    return lines;
}

// Looks on the body that the collider is attached to, so a pawn's colliders may sit on other
// objects than the pawn itself. The result is empty for a collider without a body or a body
// without a pawn, and the trigger handlers then ignore the contact.
engine::Ref<Pawn> PawnOf(const engine::Collider& collider) {
    const auto body = collider.AttachedBody();
    return body ? body->GetComponent<Pawn>() : nullptr;
}

}  // namespace

void LevelZone::Describe(engine::Type<LevelZone>& type) {
    type.Field("zone", &LevelZone::zone).Field("bounds", &LevelZone::bounds);
}

void LevelZone::OnCreate() {
    // A zone may have no bounds. It then gets no contacts from a box of its own.
    if (bounds) bounds->Setup(*this);
}

void LevelZone::OnPawnEnter(Pawn& pawn) const {
    Announce(zone, pawn, Events::Game().OnPawnEnterZone, Events::Game().OnPlayerEnterZone);
}

void LevelZone::OnPawnStay(Pawn& pawn) const {
    Announce(zone, pawn, Events::Game().OnPawnStayZone, Events::Game().OnPlayerStayZone);
}

void LevelZone::OnPawnExit(Pawn& pawn) const {
    Announce(zone, pawn, Events::Game().OnPawnExitZone, Events::Game().OnPlayerExitZone);
}

void LevelZone::PrintZoneMilestones() const {
    engine::Log::Info("{} milestones: \n{}", engine::NameOf(zone), ListIds(Object(), &Milestone::MilestoneId));
}

void LevelZone::PrintZoneMilestoneListeners() const {
    engine::Log::Info("{} milestone listeners: \n{}", engine::NameOf(zone),
                      ListIds(Object(), &MilestoneListener::MilestoneID));
}

void LevelZoneBounds::Describe(engine::Type<LevelZoneBounds>& type) {
    type.Field("size", &LevelZoneBounds::size).Field("center", &LevelZoneBounds::center);
}

void LevelZoneBounds::Setup(LevelZone& owner) {
    // Set before the box exists, because the trigger handlers use `zone` without testing it.
    zone = owner;
    auto& box = Object().AddComponent<engine::BoxCollider>();
    // A trigger reports overlaps but blocks nothing, so pawns can walk through the zone.
    box.SetTrigger(true);
    box.SetCenter(center);
    box.SetSize(size);
}

void LevelZoneBounds::OnTriggerEnter(engine::Collider& other) {
    if (const auto pawn = PawnOf(other)) zone->OnPawnEnter(*pawn);
}

void LevelZoneBounds::OnTriggerStay(engine::Collider& other) {
    if (const auto pawn = PawnOf(other)) zone->OnPawnStay(*pawn);
}

void LevelZoneBounds::OnTriggerExit(engine::Collider& other) {
    if (const auto pawn = PawnOf(other)) zone->OnPawnExit(*pawn);
}
