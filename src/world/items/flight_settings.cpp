/*
 * Registers the numbers that tune throws and hops under their field names, so that data can
 * replace the defaults in the header.
 */
#include "world/items/flight_settings.h"

#include "engine/data/type.h"

void ThrowAnimationSettings::Describe(engine::Type<ThrowAnimationSettings>& type) {
    // A throwDuration of 0 also takes the item's own. Pickup::Throw does not read moveDuration, as
    // it covers only the toss.
    type.Field("throwDuration", &ThrowAnimationSettings::throwDuration)
        .Field("throwForce", &ThrowAnimationSettings::throwForce)
        .Field("throwTorque", &ThrowAnimationSettings::throwTorque)
        .Field("throwGravity", &ThrowAnimationSettings::throwGravity)
        .Field("throwDamping", &ThrowAnimationSettings::throwDamping)
        .Field("moveDuration", &ThrowAnimationSettings::moveDuration);
}

void ResourceAnimationData::Describe(engine::Type<ResourceAnimationData>& type) {
    type.Field("settings", &ResourceAnimationData::settings);
}

void JumpAnimationSettings::Describe(engine::Type<JumpAnimationSettings>& type) {
    type.Field("jumpPower", &JumpAnimationSettings::jumpPower).Field("duration", &JumpAnimationSettings::duration);
}
