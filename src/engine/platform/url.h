#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What is worth knowing about a web address before it is used.
struct WebAddress {
    /// None for anything but a well-formed http or https address.
    static std::optional<WebAddress> Parse(std::string_view url);

    bool isSecure = false;
    bool isLoopback = false;
};

/// Makes any text safe to use as one path segment or query value.
std::string PercentEncode(std::string_view text);

}  // namespace engine
