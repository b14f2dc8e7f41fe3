#pragma once
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/seam.h"
#include "engine/scene/callback.h"

namespace engine {

/// A GET.
struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers = {};
    float timeout = 30;  ///< Seconds, for the whole exchange.
};

struct HttpResponse {
    static constexpr int ok = 200;

    /// The server answered with a 2xx status.
    bool Succeeded() const { return status / 100 == 2; }
    /// Why it did not succeed, fit for the log.
    std::string Error() const { return status == 0 ? transportError : "HTTP status " + std::to_string(status); }

    int status = 0;  ///< 0 when no whole answer came.
    std::string body = {};
    std::string transportError = {};
};

/// The network. A stand-in implements only `Fetch` and `CanReach`.
class Http : public Seam<Http> {
public:
    virtual ~Http() = default;

    /// Blocks until the answer or the time-out.
    virtual HttpResponse Fetch(const HttpRequest& request) = 0;

    /// Returns at once. `onDone` runs on the main thread, between two frames, whatever the outcome.
    void Send(HttpRequest request, Callback<const HttpResponse&> onDone);

    /// Whether the device has a network that could lead to `url`. Sends nothing.
    virtual bool CanReach(const std::string& url) const = 0;

    /// For the frame loop: calls back the requests that have ended, in the order they were sent.
    void Deliver();
    /// For a virtual clock: blocks until every request has ended, so that the next `Deliver` has them all.
    void WaitForRequests() const;

protected:
    /// The default answers inside the call.
    virtual std::future<HttpResponse> Begin(HttpRequest request);

    /// Forgets the requests under way, once their threads have ended.
    void DropRequests() { pending.clear(); }

private:
    struct Pending {
        std::future<HttpResponse> response;
        Callback<const HttpResponse&> onDone;
    };

    std::vector<Pending> pending;
};

/// A device without a network.
class OfflineHttp : public Http {
public:
    HttpResponse Fetch(const HttpRequest&) override { return {.transportError = "No network"}; }
    bool CanReach(const std::string&) const override { return false; }
};

}  // namespace engine
