/*
 * Ties the saved SDK settings to the field names they are stored under, through the engine's type
 * description.
 */
#include "sdk/saved_settings.h"

#include "engine/data/type.h"

namespace QuorlentSpace {

void QuorlentSavedSettings::Describe(engine::Type<QuorlentSavedSettings>& type) {
    // The quoted name, not the C++ member name, is what stored data is matched by. A member can be
    // renamed freely, but changing a string cuts the link to values already written under the old
    // one.
    type.Field("deviceId", &QuorlentSavedSettings::deviceId)
        .Field("source", &QuorlentSavedSettings::source)
        .Field("campaign", &QuorlentSavedSettings::campaign)
        .Field("creative", &QuorlentSavedSettings::creative)
        .Field("tracker", &QuorlentSavedSettings::tracker)
        .Field("externalDeviceId", &QuorlentSavedSettings::externalDeviceId)
        .Field("sourceAppId", &QuorlentSavedSettings::sourceAppId)
        .Field("offlineTime", &QuorlentSavedSettings::offlineTime)
        .Field("level", &QuorlentSavedSettings::level)
        .Field("stage", &QuorlentSavedSettings::stage)
        .Field("trackingPopupShown", &QuorlentSavedSettings::trackingPopupShown)
        .Field("registeredSKAD", &QuorlentSavedSettings::registeredSKAD)
        .Field("noads", &QuorlentSavedSettings::noads);
}

}  // namespace QuorlentSpace
