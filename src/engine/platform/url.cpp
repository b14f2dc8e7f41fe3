/*
 * Classifies an address by scheme and host with libcurl's URL parser, and percent-encodes text
 * byte by byte.
 */
#include "engine/platform/url.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

// libcurl allocates the text, and it must go back through curl_free. A part that is absent reads
// as empty.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
    return text;
}

bool IsLoopbackHost(const std::string& host) {
    in_addr address{};
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24U == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view url) {
    // This also refuses a NUL, which would cut the C string below short and have only the front of
    // the address judged.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) return std::nullopt;

    const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return WebAddress{.isSecure = scheme == "https",
                      .isLoopback = IsLoopbackHost(PartOf(parsed.get(), CURLUPART_HOST))};
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // Without the cast, a byte above 0x7F could be a negative char and print with a minus
        // sign. The two UTF-8 bytes of é become %C3%A9.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
