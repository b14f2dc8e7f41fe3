/*
 * Holds the plain records that analytics code fills and turns into JSON, or reads from it. One is
 * the outer payload of an event; two others become JSON text in its `context`, and the last is
 * parsed out of an attribution's install referrer. Each has a static `Describe` that lists its
 * keys for the engine's converter.
 */
#pragma once
#include <string>

#include "engine/scene/scene_object.h"

namespace QuorlentSpace {

/// The payload of every analytics event.
struct QuorlentSendEventJson {
    static void Describe(engine::Type<QuorlentSendEventJson>& type);

    // The senders fill these structs with designated initializers, which C++ accepts only in the
    // order of declaration, so moving a member breaks their build.
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    double revenue = 0;
    bool batch_mode = true;
};

/// The context of "conversion_data".
struct AttributionRawData {
    static void Describe(engine::Type<AttributionRawData>& type);

    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    // An attribution without a cost is sent as 0, so 0 does not tell a free install from an
    // unknown cost.
    double costAmount = 0;
    std::string costCurrency;
    std::string fbInstallReferrer;
    int tryCount = 0;  ///< How many polls had found nothing.
};

/// What is read of the social network's install referrer.
struct FbInstallReferrerData {
    static void Describe(engine::Type<FbInstallReferrerData>& type);

    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;
};

/// The context of "tarvo_exception".
struct QuorlentTarvoException {
    static void Describe(engine::Type<QuorlentTarvoException>& type);

    std::string scene;
    std::string exception;
    std::string stackTrace;
};

}  // namespace QuorlentSpace
