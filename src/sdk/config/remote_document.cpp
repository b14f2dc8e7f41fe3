/*
 * Maps the remote configuration document onto its structs. The root type names the sections, and
 * each section's type names its own keys, so the converter walks from one to the next. `Parse` in
 * the remote configuration code fills the whole tree from text in one go. The keys are shared with
 * the service, the shipped default and caches already on devices, so a changed string must still
 * suit all three.
 */
#include "sdk/config/remote_document.h"

#include "engine/data/type.h"

namespace QuorlentSpace {

// `adjust_id` is the token that starts the attribution library. `adjust_level_end` and
// `firebase_level_end` are level numbers compared for equality when a level is completed, so each
// fires at that level alone; the first also needs a token that is not empty.
void QuorlentGameSettings::Describe(engine::Type<QuorlentGameSettings>& type) {
    type.Field("facebook_id", &QuorlentGameSettings::facebook_id)
        .Field("facebook_name", &QuorlentGameSettings::facebook_name)
        .Field("facebook_client_token", &QuorlentGameSettings::facebook_client_token)
        .Field("ga_key", &QuorlentGameSettings::ga_key)
        .Field("ga_secret", &QuorlentGameSettings::ga_secret)
        .Field("admob_id", &QuorlentGameSettings::admob_id)
        .Field("adjust_id", &QuorlentGameSettings::adjust_id)
        .Field("adjust_level_end_token", &QuorlentGameSettings::adjust_level_end_token)
        .Field("adjust_level_end", &QuorlentGameSettings::adjust_level_end)
        .Field("firebase_level_end", &QuorlentGameSettings::firebase_level_end)
        .Field("notification_level_show", &QuorlentGameSettings::notification_level_show);
}

// `gdpr_enabled` is only half of the consent question: `IsNotUserConsentSet` also needs the root's
// `gdpr` to be true.
void QuorlentGameInternals::Describe(engine::Type<QuorlentGameInternals>& type) {
    type.Field("gdpr_enabled", &QuorlentGameInternals::gdpr_enabled)
        .Field("offline_time_enabled", &QuorlentGameInternals::offline_time_enabled)
        .Field("banner_enabled", &QuorlentGameInternals::banner_enabled)
        .Field("interstitial_enabled", &QuorlentGameInternals::interstitial_enabled)
        .Field("rewarded_enabled", &QuorlentGameInternals::rewarded_enabled)
        .Field("notification_enabled", &QuorlentGameInternals::notification_enabled)
        .Field("firebase_ads_events_enabled", &QuorlentGameInternals::firebase_ads_events_enabled);
}

// The key `between_interstitial_array` stands beside `between_interstitial` as a field of its own,
// so a document can carry both.
void QuorlentAdsConfig::Describe(engine::Type<QuorlentAdsConfig>& type) {
    type.Field("after_start", &QuorlentAdsConfig::after_start)
        .Field("between_interstitial", &QuorlentAdsConfig::between_interstitial)
        .Field("between_interstitial_array", &QuorlentAdsConfig::between_interstitial_array)
        .Field("after_rewarded", &QuorlentAdsConfig::after_rewarded)
        .Field("after_first_start", &QuorlentAdsConfig::after_first_start)
        .Field("test_ads", &QuorlentAdsConfig::test_ads);
}

void QuorlentAdsInternals::Describe(engine::Type<QuorlentAdsInternals>& type) {
    type.Field("banner_id", &QuorlentAdsInternals::banner_id)
        .Field("interstitial_id", &QuorlentAdsInternals::interstitial_id)
        .Field("rewarded_id", &QuorlentAdsInternals::rewarded_id);
}

// Found under the root's key "ads_placements", while the two other advert sections begin with
// "ad_".
void QuorlentAdsPlacments::Describe(engine::Type<QuorlentAdsPlacments>& type) {
    type.Field("placement", &QuorlentAdsPlacments::placement)
        .Field("status", &QuorlentAdsPlacments::status)
        .Field("type", &QuorlentAdsPlacments::type);
}

// `game_config` is corrected before the document comes into force, and `localization` is handed to
// `QuorlentLocalization::Setup` right after. `gdpr` is text, not a JSON boolean: `ParseFlag`
// accepts "true" and "false" in any case with blanks around them, and takes an empty one as false.
// `version` becomes visible through `Version` only when the document was downloaded.
void QuorlentRemoteJSONConfig::Describe(engine::Type<QuorlentRemoteJSONConfig>& type) {
    type.Field("game_config", &QuorlentRemoteJSONConfig::game_config)
        .Field("game_settings", &QuorlentRemoteJSONConfig::game_settings)
        .Field("internals", &QuorlentRemoteJSONConfig::internals)
        .Field("ad_config", &QuorlentRemoteJSONConfig::ad_config)
        .Field("ad_internals", &QuorlentRemoteJSONConfig::ad_internals)
        .Field("ads_placements", &QuorlentRemoteJSONConfig::ads_placements)
        .Field("localization", &QuorlentRemoteJSONConfig::localization)
        .Field("version", &QuorlentRemoteJSONConfig::version)
        .Field("debug", &QuorlentRemoteJSONConfig::debug)
        .Field("gdpr", &QuorlentRemoteJSONConfig::gdpr);
}

}  // namespace QuorlentSpace
