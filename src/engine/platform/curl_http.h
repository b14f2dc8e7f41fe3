#pragma once
#include <atomic>
#include <string>

#include "engine/platform/http.h"

namespace engine {

/// Real requests, over libcurl. Certificates are always verified. Redirects are never followed, so a header such
/// as a bearer token reaches only the address it was meant for.
class CurlHttp : public Http {
public:
    /// A longer reply is refused.
    static constexpr size_t maxReplyBytes = size_t{4} * 1024 * 1024;

    /// `caFile`, when given, holds the certificates to trust in place of the system's.
    explicit CurlHttp(std::string caFile = "");

    /// Abandons the requests that are under way.
    ~CurlHttp() override;

    HttpResponse Fetch(const HttpRequest& request) override;
    bool CanReach(const std::string& url) const override;

private:
    std::future<HttpResponse> Begin(HttpRequest request) override;

    std::string caFile;
    std::atomic<bool> closing = false;
};

}  // namespace engine
