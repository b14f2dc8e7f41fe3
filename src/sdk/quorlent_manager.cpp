/*
 * Brings the SDK up in a fixed order and keeps the state that its other parts read. `Init` loads
 * the settings and starts the `StartUp` routine, which waits for the advertising id, then the
 * remote configuration, then consent if that is needed, before it starts the remaining libraries
 * and sets `initialized`. The shared `State` lasts for one run, and only the settings in it reach
 * the disk. After start-up the component watches focus and pause, to report a long absence as a
 * new session.
 */
#include "sdk/quorlent_manager.h"

#include <cmath>

#include "engine/data/type.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/wall_clock.h"
#include "sdk/adverts/quorlent_ads.h"
#include "sdk/analytics/quorlent_adjust.h"
#include "sdk/analytics/quorlent_debug.h"
#include "sdk/analytics/quorlent_platform_manager.h"
#include "sdk/analytics/reports.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/host.h"
#include "sdk/native/call_native.h"
#include "sdk/native/companion.h"
#include "sdk/native/push_messaging.h"
#include "sdk/publisher_service.h"
#include "sdk/quorlent_config.h"
#include "sdk/time/quorlent_offline_manager.h"

namespace QuorlentSpace {
namespace {

// Seconds between two looks at whether the remote configuration is ready.
constexpr double configPollInterval = 0.1;
/// An absence of this many seconds makes the return a new session.
constexpr double sessionGap = 120;

struct State {
    bool initStarted = false;
    bool initialized = false;
    QuorlentSavedSettings settings;
    std::string appVersion;
    std::string deviceIDFA;
};

engine::PerRun<State> state;

std::filesystem::path SettingsPath() {
    return engine::Files::Get().DataFolder() / "QuorlentSettings.json";
}

// Wall-clock time in whole seconds. Differences are therefore taken between rounded values:
// leaving at 100.4 and returning at 219.6 counts as 220 - 100 = 120 seconds.
double WallSecond() {
    return std::nearbyint(engine::WallClock::Get().Now());
}

// Runs in start-up and again whenever a return counts as a new session.
void InitCompanion() {
    CallNative<Companion>("Init", &Companion::Init, PublisherService::Get().appToken, QuorlentConfig::GameId());
}

/// Many devices have no advertising id, so a failure to read it is no error.
template <class Result>
Result AskCompanion(Result (Companion::*question)(), Result fallback) {
    // Any standard exception becomes the caller's fallback. For `CheckIdfa` that is false, which
    // ends the wait below; for `IDFA` it is the id of a device that has none.
    try {
        return (Companion::Get().*question)();
    } catch (const std::exception& error) {
        engine::Log::Info("{}", error.what());
        return fallback;
    }
}

engine::Routine LookUpAdvertisingId() {
    CallNative<Companion>("DetermineAdvertisingInfo", &Companion::DetermineAdvertisingInfo);
    // Waits as long as the library says that the id is not ready. There is no time limit here, but
    // a library that throws counts as finished, so its absence cannot hold up start-up.
    co_await engine::Until{[] { return !AskCompanion(&Companion::CheckIdfa, false); }};
    state->deviceIDFA = AskCompanion<std::string>(&Companion::IDFA, Companion::noAdvertisingId);
}

}  // namespace

void QuorlentManager::Describe(engine::Type<QuorlentManager>& type) {
    type.State("initialized", [](const QuorlentManager&) { return Initialized(); })
        .State("noAds", [](const QuorlentManager&) { return Settings().noads; })
        .AddedByCode();
}

void QuorlentManager::Init() {
    // Sets the flag and tests its old value in one step, so a second call leaves before it can
    // create another host. The same flag lets `SaveSettings` write.
    if (std::exchange(state->initStarted, true)) return;

    instance = CreateHost<QuorlentManager>("[Quorlent]");
    LoadSettings();
    state->appVersion = QuorlentConfig::BuildVersion();
    // The device id is taken once and then kept in the file, so later runs use the stored id even
    // if the device reports another. This must follow `LoadSettings`, or a stored id would be
    // overwritten.
    if (Settings().deviceId.empty()) {
        Settings().deviceId = engine::Device::Get().uniqueId;
        SaveSettings();
    }
    CallNative<PushMessaging>("SetUpNotifications", &PushMessaging::SetUpNotifications);
    // The rest goes on as a routine, so `Init` returns while `Initialized` may still be false.
    instance->Start(instance->StartUp());
}

bool QuorlentManager::Initialized() {
    return state->initialized;
}

const RemoteGameConfig& QuorlentManager::RemoteConfig() {
    return QuorlentRemoteConfig::Document().game_config;
}

bool QuorlentManager::IsDebuggable() {
    return QuorlentRemoteConfig::Document().debug;
}

const std::string& QuorlentManager::AppVersion() {
    return state->appVersion;
}

const std::string& QuorlentManager::DeviceIDFA() {
    return state->deviceIDFA;
}

QuorlentSavedSettings& QuorlentManager::Settings() {
    return state->settings;
}

void QuorlentManager::LoadSettings() {
    const engine::Files& files = engine::Files::Get();
    try {
        // Parsing fills a local record, which replaces the settings only when it is complete. A
        // file that breaks off halfway cannot leave them half filled, and a missing file gives the
        // defaults.
        QuorlentSavedSettings loaded;
        if (files.Exists(SettingsPath())) engine::FromJson(engine::Json::Parse(files.Read(SettingsPath())), loaded);
        Settings() = std::move(loaded);
    } catch (const std::runtime_error&) {
        engine::Log::Error("Quorlent save file was invalid!");
    }
}

void QuorlentManager::SaveSettings() {
    // Until the file has been read, the record is blank and must not replace it.
    if (!state->initStarted) return;
    try {
        engine::Files::Get().Write(SettingsPath(), engine::ToJson(Settings()).Dump(), {.sync = true});
    } catch (const engine::FileError& error) {
        engine::Log::Error("Setting save exception: {}", error.what());
    }
}

void QuorlentManager::NoAds() {
    Settings().noads = true;
    SaveSettings();
    QuorlentAds::HideBanner();
}

// Sends the same event name as the start-up announcement, so a late token can follow one that was
// reported empty.
void QuorlentManager::GetFcmTokenFromIos(const std::string& token) {
    fcmTokenFromIos = token;
    QuorlentPlatformManager::SendEvent({.name = "fcm_token", .context = token});
}

engine::Routine QuorlentManager::StartUp() {
    const double startTime = engine::Time::RealNow();
    co_await LookUpAdvertisingId();

    // The download runs as a routine of its own while this one polls it, which can add about 0.1 s
    // to the measured load time.
    Start(QuorlentRemoteConfig::RemoteConfigRoutine());
    while (!QuorlentRemoteConfig::Initialized()) co_await engine::Seconds(configPollInterval);
    const QuorlentRemoteJSONConfig& config = QuorlentRemoteConfig::Document();
    // An empty version means that the configuration names none, and the build's own version stays.
    if (!QuorlentRemoteConfig::Version().empty()) state->appVersion = QuorlentRemoteConfig::Version();

    InitCompanion();
    if (!config.ad_config.test_ads) {
        QuorlentAds::Init();
        // Holds back everything below, the attribution and social libraries included, until the
        // consent question is settled.
        if (QuorlentRemoteConfig::IsNotUserConsentSet()) co_await engine::Until{&QuorlentAds::GdprDone};
    }
    // An empty id in the configuration leaves that library unstarted; the same goes for the next
    // line.
    if (!config.game_settings.adjust_id.empty()) QuorlentAdjust::Init();
    if (!config.game_settings.facebook_id.empty()) CallNative<Companion>("InitializeFB", &Companion::InitializeFB);

    // Must come before the announcement, because events sent before start-up has finished are
    // dropped.
    state->initialized = true;
    AnnounceStart(engine::Time::RealNow() - startTime);
    Start(Reports::PingRoutine());
    if (config.internals.offline_time_enabled) QuorlentOfflineManager::StartTracking(*this);
}

// The time covers all the waits in `StartUp`, the user's consent included. For 2.3456 seconds the
// context reads "1.0.0; Load time: 2345ms", as fractions of a millisecond are cut off.
void QuorlentManager::AnnounceStart(double loadSeconds) {
    const std::string context =
        fmt::format("{}; Load time: {}ms", quorlentVersion, engine::FloorToInt(loadSeconds * 1000));
    QuorlentPlatformManager::SendEvent({.name = "app_start", .context = context});

    std::string token;
    // `CallNative` returns nothing, so the lambda hands the token out by reference. If the call
    // fails, the token stays empty and the event is still sent.
    CallNative<PushMessaging>("Token", [&](PushMessaging& push) { token = push.Token(); });
    QuorlentPlatformManager::SendEvent({.name = "fcm_token", .context = token});
}

void QuorlentManager::OnEnable() {
    // The hook is registered under this component, which is how `OnDisable` finds it again.
    engine::Log::AddHook(this, &QuorlentDebug::LogCallback);
}

void QuorlentManager::OnDisable() {
    engine::Log::RemoveHooks(this);
    QuorlentOfflineManager::CancelOfflineTask();
}

void QuorlentManager::OnPause(bool paused) {
    if (paused) timePause = WallSecond();
}

// Leaving by focus or by pause stamps the time, but only regained focus is judged. Having left at
// second 1000, a return at 1120 starts a new session and one at 1119 does not. The test for a
// positive time keeps the first focus after launch from counting as a return.
void QuorlentManager::OnFocus(bool focused) {
    if (!focused) {
        timePause = WallSecond();
    } else if (timePause > 0 && WallSecond() - timePause >= sessionGap) {
        InitCompanion();
        QuorlentPlatformManager::SendEvent({.name = "app_start"});
    }
}

}  // namespace QuorlentSpace
