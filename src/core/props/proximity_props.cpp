/*
 * Records whether the player is inside a trigger, and moves furniture between shut and open to
 * match. OpeningProp advances its progress each physics step, reads the curve there and passes the
 * value to the Pose of the derived class. Progress carries over when the player enters or leaves,
 * so a half-open prop reverses from where it is.
 */
#include "core/props/proximity_props.h"

#include "core/helpers/player_contact.h"
#include "engine/data/type.h"

namespace {

constexpr float ClosingSpeedFactor = 1.5f;
constexpr float DrawerTravel = 2.5f;
constexpr float DoorSwingDegrees = -90;

}  // namespace

void ProximityProp::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other)) playerInside = true;
}

void ProximityProp::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    playerInside = false;
    OnPlayerLeft();
}

void OpeningProp::Describe(engine::Type<OpeningProp>& type) {
    type.Field("curve", &OpeningProp::curve).Field("animSpeed", &OpeningProp::animSpeed);
}

void OpeningProp::OnPhysicsStep() {
    const float direction = IsPlayerInside() ? 1 : -ClosingSpeedFactor;
    // At an animSpeed of 2, opening takes half a second and closing a third. The clamp keeps
    // progress from piling up past either end, so a reversal takes effect at once.
    time = engine::Clamp01(time + direction * animSpeed * engine::Time::Delta());
    Pose(curve.Evaluate(time));
}

void TableAnim::Pose(float openness) {
    Object().SetLocalPosition(startPos + engine::Forward * (DrawerTravel * openness));
}

void LockerAnim::Describe(engine::Type<LockerAnim>& type) {
    type.Base<OpeningProp>().Field("door", &LockerAnim::door);
}

void LockerAnim::Pose(float openness) {
    // An openness of 0.5 turns the door by -45 degrees about the up axis.
    if (door) door->SetLocalEulerAngles(startRotation + engine::Up * (DoorSwingDegrees * openness));
}
