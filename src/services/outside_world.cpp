/*
 * Builds the game's surroundings from the settings and plugs them into the engine's and SDK's
 * seams. Parts owns the objects along with their plugs, and its member order sets the order of
 * start-up and shutdown. A simulation swaps in a virtual clock, a seeded device and a scripted
 * advert viewer. BeginFrame then drives the clock and the delivery of requests.
 */
#include "services/outside_world.h"

#include <cstdlib>

#include "engine/platform/browser.h"
#include "engine/platform/curl_http.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/url.h"
#include "engine/platform/wall_clock.h"
#include "sdk/publisher_service.h"
#include "services/adverts/placeholder_adverts.h"
#include "services/built_in_service.h"
#include "services/local_companion.h"
#include "services/silent_libraries.h"

namespace services {
namespace {

using namespace engine;
using namespace QuorlentSpace;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads the same as an empty one; building a string from a null pointer
    // would be undefined.
    return value ? value : "";
}

PublisherService MakePublisherService(const ServiceSettings& settings) {
    PublisherService service;
    service.appToken = settings.appToken;
    service.adKey = settings.adKey;
    // MakeHttp tests the same empty URL to choose BuiltInService, which refuses addresses other
    // than its own. Keep the two choices in step.
    service.address = settings.url.empty() ? std::string(BuiltInService::address) : settings.url;
    service.address.erase(service.address.find_last_not_of('/') + 1);

    // The token must not cross a network in the clear.
    const auto address = WebAddress::Parse(service.address);
    if (!address || !(address->isSecure || address->isLoopback)) {
        throw std::runtime_error("GARAGE_SERVICE_URL must be an https address, or an http address on loopback");
    }
    return service;
}

std::unique_ptr<Http> MakeHttp(const OutsideSettings& settings) {
    // Offline is tested first, so it wins over a configured URL, though that URL has still been
    // validated.
    if (settings.simulation && settings.simulation->offline) return std::make_unique<OfflineHttp>();
    if (settings.service.url.empty()) return std::make_unique<BuiltInService>();
    return std::make_unique<CurlHttp>(settings.service.caFile);
}

std::optional<VirtualWallClock> MakeVirtualClock(const std::optional<Simulation>& simulation) {
    if (!simulation) return std::nullopt;
    return VirtualWallClock(static_cast<double>(simulation->now.value_or(WallClock().UnixSeconds())));
}

}  // namespace

ServiceSettings ServiceSettings::FromEnvironment() {
    return {.url = Variable("GARAGE_SERVICE_URL"),
            .appToken = Variable("GARAGE_APP_TOKEN"),
            .adKey = Variable("GARAGE_AD_KEY"),
            .caFile = Variable("GARAGE_CA_FILE")};
}

// Members are built from top to bottom and destroyed in reverse. Settings come first because later
// initializers read them, and each plug follows its object so that it is removed before the object
// dies. Reordering members breaks this.
struct OutsideWorld::Parts {
    const OutsideSettings settings;

    PublisherService publisher = MakePublisherService(settings.service);
    PublisherService::Plug publisherPlug{publisher};

    Files files{settings.dataFolder};
    Files::Plug filesPlug{files};
    // Taken before Preferences and the companion open their files; if it throws, nothing below is
    // built.
    FolderLock lock{files.DataFolder()};

    Preferences preferences{files.DataFolder() / "Preferences.json"};
    Preferences::Plug preferencesPlug{preferences};

    WallClock systemClock{};
    std::optional<VirtualWallClock> virtualClock = MakeVirtualClock(settings.simulation);
    // Chooses between the two members above, so both must be declared before it.
    WallClock::Plug clockPlug{virtualClock ? *virtualClock : systemClock};

    Device device = settings.simulation ? Device::Simulated(settings.simulation->seed) : Device::Detect();
    Device::Plug devicePlug{device};

    SystemBrowser systemBrowser{};
    LoggingBrowser loggingBrowser{};
    // The two browsers are unrelated types to the conditional operator; the cast gives both
    // branches the common base.
    Browser::Plug browserPlug{settings.simulation ? static_cast<Browser&>(loggingBrowser) : systemBrowser};

    std::unique_ptr<Http> http = MakeHttp(settings);
    Http::Plug httpPlug{*http};

    LocalCompanion companion{files.DataFolder()};
    Companion::Plug companionPlug{companion};

    SilentPushMessaging push{};
    PushMessaging::Plug pushPlug{push};

    OrganicAttribution attribution{};
    InstallAttribution::Plug attributionPlug{attribution};

    PlaceholderAdverts adverts{};
    AdMediation::Plug advertsPlug{adverts};
};

OutsideWorld::OutsideWorld(const OutsideSettings& settings) : parts(new Parts{settings}) {
    // Nobody is there to press the close button, and without a script a rewarded card would stay
    // open.
    if (settings.simulation) parts->adverts.SetScript(AdvertScript::Fill);
}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
OutsideWorld::~OutsideWorld() = default;

void OutsideWorld::BeginFrame(double realSeconds) {
    // Through the seam, since a test may have plugged in a network of its own.
    Http& http = Http::Get();
    if (parts->virtualClock) {
        parts->virtualClock->Advance(realSeconds);
        // Waits for the requests to end, so that they are delivered at this frame however long
        // they really took.
        http.WaitForRequests();
    }
    http.Deliver();
}

void OutsideWorld::SkipTime(double seconds) {
    // Without a simulation there is no virtual clock, and `value()` throws
    // std::bad_optional_access.
    parts->virtualClock.value().Advance(seconds);
}

PlaceholderAdverts& OutsideWorld::Adverts() {
    return parts->adverts;
}

}  // namespace services
