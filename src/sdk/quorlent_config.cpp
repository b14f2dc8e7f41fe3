/*
 * Starts the SDK, requests the banner without waiting for start-up to finish, and supplies the
 * build's identity.
 */
#include "sdk/quorlent_config.h"

#include "build_settings.h"
#include "sdk/quorlent.h"

void QuorlentConfig::Init() {
    Quorlent::Init();
    Quorlent::ShowBanner();
}

std::string QuorlentConfig::GameId() {
    return BuildSettings::GameId;
}

std::string QuorlentConfig::BuildVersion() {
    return BuildSettings::Version;
}
