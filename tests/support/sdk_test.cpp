/*
 * Runs the SDK on simulated services, stepping the outside world and the engine together in fixed
 * frames. Launch builds both anew, StartSdk initialises the SDK, and Wait lets time pass. Events
 * are read back from a file in the data folder, so those of earlier runs stay until they are
 * forgotten.
 */
#include "support/sdk_test.h"

#include <fstream>

#include "core/types.h"
#include "engine/data/type_info.h"
#include "engine/platform/files.h"
#include "engine/platform/install.h"
#include "engine/platform/log.h"
#include "sdk/config/quorlent_remote_config.h"
#include "sdk/types.h"
#include "services/types.h"

void SdkTest::Launch(const services::ServiceSettings& service) {
    // The engine goes first and comes back last, so it never outlives the services built before
    // it.
    runtime.reset();
    outside.reset();
    outside.emplace(services::OutsideSettings{folder.Path(), service, services::Simulation{.now = StartTime}});
    runtime.emplace(engine::DefaultContentFolder());
    RegisterCoreTypes(engine::TypeRegistry::Shared());  // The buttons of the consent pop-up use them.
    RegisterSdkTypes(engine::TypeRegistry::Shared());
    RegisterServiceTypes(engine::TypeRegistry::Shared());
    engine::Log::RemoveHooks(&log);
    log.Watch();
}

void SdkTest::Configure(const std::string& document) {
    engine::Files::Get().Write(CacheFile(), document);
}

void SdkTest::StartSdk() {
    QuorlentConfig::Init();
    Wait(0.5);
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(Quorlent::Initialized());
}

void SdkTest::Wait(double seconds) {
    // At 50 frames a second, 0.5 seconds are 25 steps.
    for (auto frames = std::lround(seconds / FrameLength); frames > 0; --frames) {
        outside->BeginFrame(FrameLength);
        runtime->Frame(FrameLength);
    }
}

std::vector<SdkTest::SentEvent> SdkTest::Events(std::string_view name) const {
    std::vector<SentEvent> events;
    std::ifstream file(folder / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const engine::Json event = engine::Json::Parse(line);
        // An empty name lets every event through.
        if (!name.empty() && event["name"].AsString() != name) continue;
        events.push_back({event["name"].AsString(), event["payload"], event["fps"].AsString()});
    }
    return events;
}

std::vector<std::string> SdkTest::EventNames() const {
    // In the order written, with repeats kept.
    std::vector<std::string> names;
    for (const SentEvent& event : Events()) names.push_back(event.name);
    return names;
}

void SdkTest::ForgetEvents() {
    // Removing a file that does not exist is no error, so this also works before the first event.
    std::filesystem::remove(folder / "events.jsonl");
}

std::filesystem::path SdkTest::CacheFile() const {
    return folder / QuorlentSpace::QuorlentRemoteConfig::FileName();
}
