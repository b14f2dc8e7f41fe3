/*
 * Asks the attribution library where the installation came from, saves the answer in the SDK's
 * settings and reports it as an event. `Init` creates a host whose start-up routine waits for the
 * manager, starts the library and leaves a second routine polling until an answer arrives. A
 * native side can also push its own conversion data, which takes a separate path to the same
 * settings. `SendEvent` reads those settings for each event, so whether saving comes before or
 * after sending decides what the event itself carries.
 */
#include "sdk/analytics/quorlent_adjust.h"

#include "engine/data/type.h"
#include "sdk/analytics/event_records.h"
#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/host.h"
#include "sdk/native/install_attribution.h"
#include "sdk/quorlent_manager.h"

namespace QuorlentSpace {
namespace {

using QuorlentPlatformManager::SendEvent;

/// Real seconds. Each wait between two polls is a step longer than the last.
constexpr double pollStep = 5;
// Reached after the sixth empty poll: the waits run 5, 10, 15, 20, 25, 30 and then stay at 30,
// which puts the polls at 5, 10, 20, 35, 55, 80 and 110 s.
constexpr double longestPollInterval = 30;

// Takes its own copy, because the referrer's values overwrite three fields below while the caller
// still reports the attribution as the library gave it.
void StoreAttribution(Attribution attribution) {
    // The social network tells where its installs came from only through the referrer.
    if (!attribution.fbInstallReferrer.empty()) {
        FbInstallReferrerData referrer;
        // Parsing comes before the settings are touched, so text that is not JSON throws and
        // leaves the stored attribution as it was.
        engine::FromJson(engine::Json::Parse(attribution.fbInstallReferrer), referrer);
        const std::string& platform = referrer.fb_install_referrer_publisher_platform;
        attribution.network = platform == "unknown" ? "fb_unknown" : platform;
        attribution.campaign = referrer.fb_install_referrer_campaign_group_name;
        attribution.creative = referrer.fb_install_referrer_adgroup_name;
    }

    QuorlentSavedSettings& settings = QuorlentManager::Settings();
    settings.source = attribution.network;
    settings.campaign = attribution.campaign;
    settings.creative = attribution.creative;
    settings.tracker = attribution.trackerToken;
    settings.externalDeviceId = attribution.adid;
    settings.sourceAppId = attribution.adgroup;
    QuorlentManager::SaveSettings();
}

engine::Routine PollAttribution() {
    co_await engine::RealSeconds(pollStep);
    for (int tryCount = 0;; ++tryCount) {
        if (const std::optional<Attribution> found = InstallAttribution::Get().Current()) {
            // A network equal to the stored source is neither saved nor reported again, but it
            // ends the polling all the same.
            if (found->network != QuorlentManager::Settings().source) {
                QuorlentAdjust::SendAttributionToQuorlent(*found, tryCount);
            }
            co_return;
        }
        co_await engine::RealSeconds(std::min(pollStep * (tryCount + 1), longestPollInterval));
    }
}

// Both parameters are taken by value because the routine can be suspended long after its caller's
// arguments are gone.
engine::Routine StoreConversionData(std::map<std::string, std::string> values, std::string text) {
    while (!QuorlentManager::Initialized()) co_await engine::NextFrame{};
    // Sent before the settings change, so this event's own source and campaign fields still hold
    // the earlier values; the new ones are in its context.
    SendEvent({.name = "conversion_data", .context = text});

    // "media_source" wins over "af_status". With neither, the event has gone out but nothing is
    // stored; without a "campaign", the stored one stays.
    auto source = values.find("media_source");
    if (source == values.end()) source = values.find("af_status");
    if (source == values.end()) co_return;

    QuorlentSavedSettings& settings = QuorlentManager::Settings();
    settings.source = source->second;
    if (values.contains("campaign")) settings.campaign = values.at("campaign");
    QuorlentManager::SaveSettings();
}

}  // namespace

void QuorlentAdjust::Describe(engine::Type<QuorlentAdjust>& type) {
    type.AddedByCode();
}

void QuorlentAdjust::Init() {
    auto& host = CreateHost<QuorlentAdjust>("Adjust");
    host.Start(host.StartUp());
}

engine::Routine QuorlentAdjust::StartUp() {
    // The token, the version and the device id below all come from the manager and its
    // configuration.
    co_await engine::Until{&QuorlentManager::Initialized};

    const std::string appToken = QuorlentRemoteConfig::Document().game_settings.adjust_id;
    InstallAttribution& library = InstallAttribution::Get();
    library.AddSessionCallbackParameter("app_version", QuorlentManager::AppVersion());
    SendEvent({.name = "attribution_start", .context = appToken});
    library.Start({.appToken = appToken, .externalDeviceId = QuorlentManager::Settings().deviceId});
    Start(PollAttribution());
}

// Saves first, so the event's outer fields already show the new attribution, while `raw` in its
// context keeps the values from before the referrer was applied.
void QuorlentAdjust::SendAttributionToQuorlent(const Attribution& attribution, int tryCount) {
    StoreAttribution(attribution);
    const AttributionRawData raw{
        .adid = attribution.adid,
        .network = attribution.network,
        .adgroup = attribution.adgroup,
        .campaign = attribution.campaign,
        .creative = attribution.creative,
        .clickLabel = attribution.clickLabel,
        .trackerName = attribution.trackerName,
        .trackerToken = attribution.trackerToken,
        .costType = attribution.costType,
        .costAmount = attribution.costAmount.value_or(0),
        .costCurrency = attribution.costCurrency,
        .fbInstallReferrer = attribution.fbInstallReferrer,
        .tryCount = tryCount,
    };
    SendEvent({.name = "conversion_data", .context = engine::ToJson(raw).Dump()});
}

void QuorlentAdjust::SendConversionData(std::map<std::string, std::string> values, std::string text) {
    QuorlentManager::Instance()->Start(StoreConversionData(std::move(values), std::move(text)));
}

}  // namespace QuorlentSpace
