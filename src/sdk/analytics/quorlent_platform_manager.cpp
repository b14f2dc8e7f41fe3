/*
 * Completes an event with the device, the app version and the stored attribution, and hands it to
 * the native companion as JSON text. Settings are read at the moment of sending, so a change to
 * them shows from the next event on.
 */
#include "sdk/analytics/quorlent_platform_manager.h"

#include "engine/data/type.h"
#include "engine/platform/device.h"
#include "sdk/analytics/event_records.h"
#include "sdk/native/call_native.h"
#include "sdk/native/companion.h"
#include "sdk/quorlent_manager.h"

namespace QuorlentSpace {

void QuorlentPlatformManager::SendEvent(const AnalyticsEvent& event) {
    if (!QuorlentManager::Initialized()) return;

    const QuorlentSavedSettings& settings = QuorlentManager::Settings();
    const engine::Device& device = engine::Device::Get();
    // Only an unset level or stage falls back on the stored one; an explicit 0 is kept, as in a
    // `level_start` with stage 0.
    const QuorlentSendEventJson payload{
        .level = event.level.value_or(settings.level),
        .stage = event.stage.value_or(settings.stage),
        .context = event.context,
        .app_ver = QuorlentManager::AppVersion(),
        .device = device.model,
        .device_id = settings.deviceId,
        .device_idfa = QuorlentManager::DeviceIDFA(),
        .device_os = device.operatingSystem,
        .source = settings.source,
        .campaign = settings.campaign,
        .creative = settings.creative,
        .tracker = settings.tracker,
        .external_device_id = settings.externalDeviceId,
        .source_app_id = settings.sourceAppId,
        .placement = event.placement,
        .ad_network = event.adNetwork,
        .network_placement_id = event.networkPlacementId,
        .revenue = event.revenue > -1 ? event.revenue : 0,
        .batch_mode = event.batchMode,
    };
    // The name and the frame rates go beside the JSON as separate arguments, since the payload has
    // no field for them.
    CallNative<Companion>("SendEvent", &Companion::SendEvent, event.name, engine::ToJson(payload).Dump(), event.fps);
}

}  // namespace QuorlentSpace
