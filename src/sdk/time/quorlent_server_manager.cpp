/*
 * Asks the publisher's service for its clock and reduces the HTTP outcome to one integer.
 * GetServerTime sends an authorized request, and ReadReply turns the response into a time or the
 * `noServerTime` sentinel before the caller's callback gets it. Callers therefore see a single
 * failure value, whatever went wrong.
 */
#include "sdk/time/quorlent_server_manager.h"

#include "engine/data/type.h"
#include "engine/platform/log.h"
#include "sdk/publisher_service.h"

namespace QuorlentSpace::QuorlentServerManager {
namespace {

// Seconds; the header promises callers this same limit, so change both together.
constexpr float timeout = 3;

struct QuorlentServerTime {
    static void Describe(engine::Type<QuorlentServerTime>& type) { type.Field("ts_int", &QuorlentServerTime::ts_int); }

    int ts_int = noServerTime;
};

int ReadReply(const engine::HttpResponse& response) {
    if (response.status != engine::HttpResponse::ok || response.body.empty()) return noServerTime;

    try {
        QuorlentServerTime reply;
        const engine::Json json = engine::Json::Parse(response.body);
        // A body of `null` is valid JSON but holds no object, so `ts_int` keeps its sentinel
        // default.
        if (!json.IsNull()) engine::FromJson(json, reply);
        // Callers compare with `noServerTime` exactly, so -5 must become -1. Zero passes as a
        // time.
        return reply.ts_int < 0 ? noServerTime : reply.ts_int;
    } catch (const engine::DataError& error) {
        engine::Log::Error("Error parsing server response: {}", error.what());
        return noServerTime;
    }
}

}  // namespace

void GetServerTime(engine::Callback<int> onDone) {
    engine::Http::Get().Send(
        PublisherService::Get().AuthorizedRequest(PublisherService::infoPath, timeout),
        {onDone.GetOwner(), [onDone](const engine::HttpResponse& response) { onDone(ReadReply(response)); }});
}

}  // namespace QuorlentSpace::QuorlentServerManager
