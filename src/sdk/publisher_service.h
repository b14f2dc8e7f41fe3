#pragma once
#include <string>
#include <string_view>

#include "engine/platform/http.h"
#include "engine/platform/seam.h"

namespace QuorlentSpace {

/// Where the publisher's service is, and the secrets of this build. The secrets are never logged or stored.
struct PublisherService : engine::Seam<PublisherService> {
    static constexpr std::string_view infoPath = "/mobile/info";
    static constexpr std::string_view configsPath = "/mobile/configs/";

    /// `path` starts with a slash.
    std::string Url(std::string_view path) const { return address + std::string(path); }

    /// A request that carries the app token.
    engine::HttpRequest AuthorizedRequest(std::string_view path, float timeout) const {
        return {.url = Url(path), .headers = {{"Authorization", "Bearer " + appToken}}, .timeout = timeout};
    }

    /// Whether the device has a network over which the service could answer. Does not ask the service.
    bool IsReachable() const { return engine::Http::Get().CanReach(address); }

    std::string address;  ///< Scheme, host and port, with no slash at the end.
    std::string appToken;
    std::string adKey;
};

}  // namespace QuorlentSpace
