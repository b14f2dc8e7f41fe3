/*
 * Registers the SDK's describable classes with the engine's type registry, one Add for each. The
 * class headers are included because Add is instantiated with the class itself.
 */
#include "sdk/types.h"

#include "engine/data/type.h"
#include "sdk/adverts/quorlent_ads.h"
#include "sdk/analytics/quorlent_adjust.h"
#include "sdk/config/remote_toggler.h"
#include "sdk/consent/gdpr_popup.h"
#include "sdk/localization/quorlent_localization_text.h"
#include "sdk/quorlent_manager.h"

void RegisterSdkTypes(engine::TypeRegistry& types) {
    using namespace QuorlentSpace;
    types.Add<GdprPopup>();
    types.Add<QuorlentAdjust>();
    types.Add<QuorlentAds>();
    types.Add<QuorlentLocalizationText>();
    types.Add<QuorlentManager>();
    types.Add<RemoteToggler>();
}
