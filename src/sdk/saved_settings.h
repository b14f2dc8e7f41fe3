#pragma once
#include <string>

#include "engine/scene/scene_object.h"

namespace QuorlentSpace {

/// What the SDK remembers between runs.
struct QuorlentSavedSettings {
    static void Describe(engine::Type<QuorlentSavedSettings>& type);

    std::string deviceId;

    /// Where the installation came from.
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;

    float offlineTime = 0;            ///< Seconds played without reaching the service, not yet reported.
    int level = 0;                    ///< The last one started: sent with events that name none.
    int stage = 0;                    ///< Likewise.
    bool trackingPopupShown = false;  ///< Only part of the file format.
    bool registeredSKAD = false;      ///< Likewise.
    bool noads = false;
};

}  // namespace QuorlentSpace
