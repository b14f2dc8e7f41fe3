#pragma once
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "sdk/config/remote_game_config.h"
#include "sdk/localization/localization_data.h"

namespace QuorlentSpace {

/// Identifiers at outside services. Those without a comment are not read.
struct QuorlentGameSettings {
    static void Describe(engine::Type<QuorlentGameSettings>& type);

    std::string facebook_id;  ///< When set, the social network is set up.
    std::string facebook_name;
    std::string facebook_client_token;
    std::string ga_key;
    std::string ga_secret;
    std::string admob_id;
    std::string adjust_id;               ///< When set, install attribution starts with this token.
    std::string adjust_level_end_token;  ///< The attribution event for completing `adjust_level_end`.
    int adjust_level_end = -1;           ///< 0 or less: no such event.
    int firebase_level_end = -1;         ///< The level whose completion is reported to push messaging.
    int notification_level_show = 0;
};

/// The SDK's feature switches.
struct QuorlentGameInternals {
    static void Describe(engine::Type<QuorlentGameInternals>& type);

    bool gdpr_enabled = false;  ///< Whether consent is asked in the regions that need it.
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;         ///< Not read.
    bool firebase_ads_events_enabled = true;  ///< Advert revenue also goes to push messaging.
};

/// The pacing of interstitials, in seconds of game time.
struct QuorlentAdsConfig {
    static void Describe(engine::Type<QuorlentAdsConfig>& type);

    int after_start = 30;
    int between_interstitial = 35;
    std::vector<int> between_interstitial_array;  ///< The gaps after the first, the second... of a run.
    int after_rewarded = 45;
    int after_first_start = 0;  ///< Above 0, replaces `after_start` on a first installation.
    bool test_ads = false;      ///< Turns all adverts off.
};

/// The advert units.
struct QuorlentAdsInternals {
    static void Describe(engine::Type<QuorlentAdsInternals>& type);

    std::string banner_id;
    std::string interstitial_id;
    std::string rewarded_id;
};

/// The switch of one placement.
struct QuorlentAdsPlacments {
    static void Describe(engine::Type<QuorlentAdsPlacments>& type);

    std::string placement;
    std::string status;  ///< Anything but "on" blocks the placement.
    std::string type;    ///< Not read.
};

/// The remote configuration: one document for each game and version.
struct QuorlentRemoteJSONConfig {
    static void Describe(engine::Type<QuorlentRemoteJSONConfig>& type);

    RemoteGameConfig game_config;
    QuorlentGameSettings game_settings;
    QuorlentGameInternals internals;
    QuorlentAdsConfig ad_config;
    QuorlentAdsInternals ad_internals;
    std::vector<QuorlentAdsPlacments> ads_placements;
    std::vector<LocalizationData> localization;
    std::string version;  ///< The app version to report. Counts only in a downloaded document.
    bool debug = false;
    std::string gdpr;  ///< "true" where the user's region requires consent.
};

}  // namespace QuorlentSpace
