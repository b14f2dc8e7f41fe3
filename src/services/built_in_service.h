#pragma once
#include "engine/platform/http.h"

namespace services {

/// Answers in place of the publisher's service, without a network: it tells the device's time, so that idle money
/// works, and has no configuration newer than the shipped one.
class BuiltInService : public engine::Http {
public:
    static constexpr std::string_view address = "https://built-in.invalid";

    engine::HttpResponse Fetch(const engine::HttpRequest& request) override;
    bool CanReach(const std::string& url) const override { return url.starts_with(address); }
};

}  // namespace services
