/*
 * Binds the members of the analytics records to the JSON keys under which they travel. Three of
 * the records are only written: their senders turn them into text with `engine::ToJson`, and the
 * attribution and exception records then travel as text inside the `context` of the outer event
 * payload. The install referrer goes the other way and is filled by `engine::FromJson`. The quoted
 * strings are the outside contract, so a member can be renamed freely as long as its string stays.
 */
#include "sdk/analytics/event_records.h"

#include "engine/data/type.h"

namespace QuorlentSpace {

// Filled in one place, `QuorlentPlatformManager::SendEvent`. A new field needs an entry here as
// well as a value there, or it stays out of the JSON.
void QuorlentSendEventJson::Describe(engine::Type<QuorlentSendEventJson>& type) {
    type.Field("level", &QuorlentSendEventJson::level)
        .Field("stage", &QuorlentSendEventJson::stage)
        .Field("context", &QuorlentSendEventJson::context)
        .Field("app_ver", &QuorlentSendEventJson::app_ver)
        .Field("device", &QuorlentSendEventJson::device)
        .Field("device_id", &QuorlentSendEventJson::device_id)
        .Field("device_idfa", &QuorlentSendEventJson::device_idfa)
        .Field("device_os", &QuorlentSendEventJson::device_os)
        .Field("source", &QuorlentSendEventJson::source)
        .Field("campaign", &QuorlentSendEventJson::campaign)
        .Field("creative", &QuorlentSendEventJson::creative)
        .Field("tracker", &QuorlentSendEventJson::tracker)
        .Field("external_device_id", &QuorlentSendEventJson::external_device_id)
        .Field("source_app_id", &QuorlentSendEventJson::source_app_id)
        .Field("placement", &QuorlentSendEventJson::placement)
        .Field("ad_network", &QuorlentSendEventJson::ad_network)
        .Field("network_placement_id", &QuorlentSendEventJson::network_placement_id)
        .Field("revenue", &QuorlentSendEventJson::revenue)
        .Field("batch_mode", &QuorlentSendEventJson::batch_mode);
}

// These keys are in camel case, unlike those of the event around them. The record is dumped to
// text first, so the receiver has to parse `context` a second time to reach them.
void AttributionRawData::Describe(engine::Type<AttributionRawData>& type) {
    type.Field("adid", &AttributionRawData::adid)
        .Field("network", &AttributionRawData::network)
        .Field("adgroup", &AttributionRawData::adgroup)
        .Field("campaign", &AttributionRawData::campaign)
        .Field("creative", &AttributionRawData::creative)
        .Field("clickLabel", &AttributionRawData::clickLabel)
        .Field("trackerName", &AttributionRawData::trackerName)
        .Field("trackerToken", &AttributionRawData::trackerToken)
        .Field("costType", &AttributionRawData::costType)
        .Field("costAmount", &AttributionRawData::costAmount)
        .Field("costCurrency", &AttributionRawData::costCurrency)
        .Field("fbInstallReferrer", &AttributionRawData::fbInstallReferrer)
        .Field("tryCount", &AttributionRawData::tryCount);
}

// Read by `StoreAttribution`, which puts these three values in place of the network, campaign and
// creative before it saves them.
void FbInstallReferrerData::Describe(engine::Type<FbInstallReferrerData>& type) {
    type.Field("fb_install_referrer_publisher_platform", &FbInstallReferrerData::fb_install_referrer_publisher_platform)
        .Field("fb_install_referrer_campaign_group_name",
               &FbInstallReferrerData::fb_install_referrer_campaign_group_name)
        .Field("fb_install_referrer_adgroup_name", &FbInstallReferrerData::fb_install_referrer_adgroup_name);
}

// Built in `QuorlentDebug::LogCallback` from the active scene's name and the log entry's message
// and place.
void QuorlentTarvoException::Describe(engine::Type<QuorlentTarvoException>& type) {
    type.Field("scene", &QuorlentTarvoException::scene)
        .Field("exception", &QuorlentTarvoException::exception)
        .Field("stackTrace", &QuorlentTarvoException::stackTrace);
}

}  // namespace QuorlentSpace
