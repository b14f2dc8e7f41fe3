/*
 * Performs blocking HTTP requests over libcurl, and runs those sent in the background on threads
 * of their own. Fetch sets up one transfer and hands it to Perform, which advances it in short
 * steps and watches the atomic closing flag that all threads share. The destructor raises that
 * flag, waits for the threads and only then shuts libcurl down.
 */
#include "engine/platform/curl_http.h"

#include <cmath>
#include <memory>

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/platform/url.h"

namespace engine {
namespace {

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// libcurl copies each line into the list but does not copy the list for the transfer, so the
// result must outlive the request.
HeaderList HeadersOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, &curl_slist_free_all};
}

size_t Receive(char* data, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning the error ends the transfer with CURLE_WRITE_ERROR, which Fetch reports as a reply
    // that is too large. A body of exactly maxReplyBytes still passes.
    if (body.size() + count > CurlHttp::maxReplyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(data, count);
    return count;
}

/// How often a transfer that waits on the network looks whether the game is closing, in milliseconds. Left to
/// itself, a silent server would hold the game's exit for up to a second.
constexpr int closingCheckInterval = 20;

/// Runs the transfer until it ends or `closing` is set.
CURLcode Perform(CURL* curl, const std::atomic<bool>& closing) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> owned(curl_multi_init(), &curl_multi_cleanup);
    CURLM* multi = owned.get();
    curl_multi_add_handle(multi, curl);
    // This value remains when closing ends the loop, and Fetch takes it to mean that the game is
    // closing.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    for (int running = 1; running > 0 && !closing;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            result = CURLE_FAILED_INIT;
            break;
        }
        int queued = 0;
        // Read before the loop looks at running again, or a transfer that ended in this step would
        // lose its result.
        if (const CURLMsg* message = curl_multi_info_read(multi, &queued); message && message->msg == CURLMSG_DONE) {
            result = message->data.result;
            break;
        }
        // Sleeps until the network has something to do, but no longer than the interval, so that
        // closing is noticed.
        curl_multi_poll(multi, nullptr, 0, closingCheckInterval, nullptr);
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) return true;  // Not knowing, let the request find out.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owned(interfaces, &::freeifaddrs);
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        // An interface can be listed without an address.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

bool IsLoopback(const std::string& url) {
    const auto address = WebAddress::Parse(url);
    return address && address->isLoopback;
}

}  // namespace

CurlHttp::CurlHttp(std::string caFile) : caFile(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
    closing = true;
    // A future from std::async waits for its thread when destroyed. The threads use caFile and
    // closing, so they must end while this object is still whole.
    DropRequests();
    curl_global_cleanup();
}

HttpResponse CurlHttp::Fetch(const HttpRequest& request) {
    HttpResponse response;
    const HeaderList headers = HeadersOf(request);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // libcurl reads a long here, which is what lround returns: 2.5 seconds become 2500.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::lround(request.timeout * 1000));
    // Keeps libcurl from using signals for time-outs, which is not sound with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // Or a hanging name look-up outlasts the time-out.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // A proxy would carry an unencrypted loopback request off the machine.
    if (IsLoopback(request.url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    if (!caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
        // Without this the system's certificate folder would be trusted beside caFile.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }

    const CURLcode result = Perform(curl, closing);
    // The failures return a fresh response, so a body that arrived in part is dropped and the
    // status stays 0.
    if (result == CURLE_ABORTED_BY_CALLBACK) return {.transportError = "The game is closing"};
    if (result == CURLE_WRITE_ERROR) return {.transportError = "The reply is too large"};
    if (result != CURLE_OK) return {.transportError = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

bool CurlHttp::CanReach(const std::string& url) const {
    return IsLoopback(url) || HasNetworkInterface();
}

std::future<HttpResponse> CurlHttp::Begin(HttpRequest request) {
    // The async policy is needed: a deferred future would never become ready for Deliver, which
    // only polls. The request moves into the lambda and so lives as long as the thread's work.
    return std::async(std::launch::async, [this, request = std::move(request)] { return Fetch(request); });
}

}  // namespace engine
