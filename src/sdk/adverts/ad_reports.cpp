/*
 * Turns what the advert listeners learn into analytics events and revenue reports. Small helpers
 * write networks and waterfalls as JSON text by hand, and the public functions put that text into
 * an event's context. A load, successful or not, yields two events: one about the outcome and one
 * listing the responses of the networks asked. Nothing is stored between calls.
 */
#include "sdk/adverts/ad_reports.h"

#include <fmt/format.h>

#include "engine/data/json.h"
#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/native/call_native.h"
#include "sdk/native/install_attribution.h"
#include "sdk/native/push_messaging.h"

// The publisher's dashboards read these contexts as they are: the stray blanks and the scale of "revenue_cpm" stay.
namespace QuorlentSpace::AdReports {
namespace {

using QuorlentPlatformManager::SendEvent;

// The JSON below is put together from format strings, so text must pass through this first: a
// quote in an error message would otherwise end the value early.
constexpr auto Escape = &engine::Json::Escape;

std::string Entry(const MediatedNetwork& network) {
    return fmt::format(R"({{"network": "{}", "AdapterVersion": "{}", "SdkVersion": "{}"}})", Escape(network.name),
                       Escape(network.adapterVersion), Escape(network.sdkVersion));
}

// The latency needs no escaping, being a number, but it is still written in quotes like the other
// values.
std::string Entry(const NetworkResponse& response) {
    return fmt::format(
        R"({{"network_name":"{}","ad_load_state":"{}", "latency":"{}", "error_code":"{}", "error_message":"{}"}})",
        Escape(response.networkName), Escape(response.loadState), response.latencyMs, Escape(response.errorCode),
        Escape(response.errorMessage));
}

// Picks the `Entry` overload by the item's type. An empty range gives "[]", which is still valid
// JSON.
std::string ListOf(const auto& items) {
    std::vector<std::string> entries;
    for (const auto& item : items) entries.push_back(Entry(item));
    return fmt::format("[{}]", fmt::join(entries, ","));
}

// Returns bare fields without braces, for the caller to place inside an object of its own.
std::string WaterfallFields(const Waterfall& waterfall) {
    return fmt::format(R"("waterfall_info_name": " {}", "waterfall_info_latency": "{}")", Escape(waterfall.name),
                       waterfall.latencyMs);
}

}  // namespace

void Networks(std::span<const MediatedNetwork> networks) {
    SendEvent({.name = "networks_info", .context = ListOf(networks)});
}

void Loaded(const std::string& kind, const AdInfo& advert) {
    // The doubled braces are literal ones in fmt. "revenue_cpm" is the revenue times 100,000, so
    // 0.0025 is written as 250; 15 significant digits hide the rounding noise of the
    // multiplication.
    const std::string context =
        fmt::format(R"({{{}, "network": "{}", "ad_unit_identifier": " {}" , "network_placement":"{}", )"
                    R"("creative_identifier":"{}", "placement": "{}", "revenue_cpm": "{:.15G}"}})",
                    WaterfallFields(advert.waterfall), Escape(advert.networkName), Escape(advert.adUnit),
                    Escape(advert.networkPlacement), Escape(advert.creativeId), Escape(advert.placement),
                    advert.revenue * 100 * 1000);
    // Goes through `Impression` so that the event carries network and revenue too. The placement
    // is left empty, as the advert has only been loaded.
    Impression(kind + "_loaded", "", context, advert, true);
    SendEvent({.name = "waterfall_info_" + kind + "_loaded", .context = ListOf(advert.waterfall.responses)});
}

void NotLoaded(const std::string& kind, const AdError& error) {
    const std::string context =
        fmt::format(R"({{"error_info": "{}", {} }})", Escape(error.text), WaterfallFields(error.waterfall));
    SendEvent({.name = kind + "_not_loaded", .context = context});
    SendEvent({.name = "waterfall_info_" + kind + "_not_loaded", .context = ListOf(error.waterfall.responses)});
}

// The context is sent as it comes: `Loaded` passes a JSON object, the full-screen formats pass a
// plain placement name, and banners pass nothing.
void Impression(const std::string& eventName, const std::string& placement, const std::string& context,
                const AdInfo& advert, bool batchMode) {
    SendEvent({.name = eventName,
               .context = context,
               .placement = placement,
               .adNetwork = advert.networkName,
               .networkPlacementId = advert.networkPlacement,
               .revenue = advert.revenue,
               .batchMode = batchMode});
}

// Install attribution is told of each payment, whatever the switch below says. The amount is the
// plain revenue, not the scaled figure that `Loaded` writes.
void Revenue(const AdInfo& advert) {
    const AdRevenue revenue{.source = "ad_mediation",
                            .amount = advert.revenue,
                            .currency = "USD",
                            .network = advert.networkName,
                            .placement = advert.placement};
    CallNative<InstallAttribution>("TrackAdRevenue", &InstallAttribution::TrackAdRevenue, revenue);
    if (QuorlentRemoteConfig::Document().internals.firebase_ads_events_enabled) {
        CallNative<PushMessaging>("ReportAdRevenue", &PushMessaging::ReportAdRevenue, advert.format, advert.revenue,
                                  advert.networkName, advert.adUnit);
    }
}

}  // namespace QuorlentSpace::AdReports
