/*
 * Stores the answer as a number in the device's preferences, where anything but 1 counts as
 * missing consent.
 */
#include "sdk/consent/gdpr_manager.h"

#include "engine/platform/preferences.h"
#include "sdk/consent/gdpr_popup.h"

namespace QuorlentSpace::GdprManager {
namespace {

// Another key would lose the consent already stored.
constexpr const char* consentKey = "GDPRConsent";

}  // namespace

bool GdprConsent() {
    return engine::Preferences::Get().GetInt(consentKey) == 1;
}

void SetGdprConsent(bool given) {
    engine::Preferences::Get().SetInt(consentKey, given ? 1 : 0);
}

void Init() {
    if (!GdprConsent()) GdprPopup::ShowPopup();
}

}  // namespace QuorlentSpace::GdprManager
