/*
 * Answers the publisher service's requests from inside the process. Fetch checks the address, then
 * picks a reply by path: the time as JSON, "no content" for configurations, "not found" otherwise.
 */
#include "services/built_in_service.h"

#include "engine/data/json.h"
#include "engine/platform/wall_clock.h"
#include "sdk/publisher_service.h"

namespace services {
namespace {

constexpr int noContent = 204;
constexpr int notFound = 404;

}  // namespace

engine::HttpResponse BuiltInService::Fetch(const engine::HttpRequest& request) {
    using QuorlentSpace::PublisherService;
    if (!CanReach(request.url)) return {.transportError = "No service is set for this address"};

    // CanReach has confirmed the prefix, so cutting off its length leaves just the path.
    const std::string path = request.url.substr(address.size());
    if (path == PublisherService::infoPath) {
        // The key must match the `ts_int` field that the server time reader describes.
        const engine::Json time = engine::Json::Object{{"ts_int", engine::WallClock::Get().UnixSeconds()}};
        return {.status = engine::HttpResponse::ok, .body = time.Dump()};
    }
    return {.status = path.starts_with(PublisherService::configsPath) ? noContent : notFound};
}

}  // namespace services
