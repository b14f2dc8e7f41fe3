/*
 * Requests the server time over HTTP and passes the callback a plain number. A refused request, a
 * body that cannot be parsed and a negative time all end as -1.
 */
#include "state/save/server_time_manager.h"

#include "engine/data/type.h"
#include "sdk/publisher_service.h"

namespace Core::ServerTimeManager {
namespace {

struct ServerTimeData {
    static void Describe(engine::Type<ServerTimeData>& type) { type.Field("ts_int", &ServerTimeData::unixSeconds); }

    int unixSeconds = -1;
};

ServerTimeData ReadReply(const engine::HttpResponse& response) {
    ServerTimeData reply;
    try {
        if (response.Succeeded()) engine::FromJson(engine::Json::Parse(response.body), reply);
    } catch (const engine::DataError&) {
        // A fresh value, since `reply` may already be partly filled.
        return {};
    }
    // Folds other negative values into the one failure value: -5 comes back as -1.
    return reply.unixSeconds < 0 ? ServerTimeData{} : reply;
}

}  // namespace

void GetServerTimeAsync(engine::Callback<int> onDone) {
    using QuorlentSpace::PublisherService;
    engine::Http::Get().Send({.url = PublisherService::Get().Url(PublisherService::infoPath)},
                             {onDone.GetOwner(), [onDone](const engine::HttpResponse& response) {
                                  onDone(ReadReply(response).unixSeconds);
                              }});
}

}  // namespace Core::ServerTimeManager
