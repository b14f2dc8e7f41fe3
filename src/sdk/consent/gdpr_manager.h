#pragma once

/// The user's consent to personalised adverts, kept on the device.
namespace QuorlentSpace::GdprManager {

bool GdprConsent();
void SetGdprConsent(bool given);

/// Shows the pop-up for as long as consent is missing. Harmless to call every frame.
void Init();

}  // namespace QuorlentSpace::GdprManager
