/*
 * Drives the HTTP client against servers on the loopback interface, and checks address parsing and
 * the browser's filter without any network. Replies are set on the server first, and its record of
 * requests then shows what really arrived. A transfer that fails or is refused shows as status 0,
 * while a server's own error keeps its status.
 */
#include <optional>
#include <thread>

#include "engine/platform/browser.h"
#include "engine/platform/curl_http.h"
#include "engine/platform/url.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using HttpTest = EngineTest;

HttpRequest WithToken(const std::string& url) {
    return {.url = url, .headers = {{"Authorization", "Bearer secret"}}};
}

TEST_F(HttpTest, OnlyATrustedCertificateForTheRightHostIsGivenTheToken) {
    LoopbackServer server("127.0.0.1");
    LoopbackServer otherHost("127.0.0.2");

    EXPECT_EQ(CurlHttp().Fetch(WithToken(server.Url())).status, 0);
    EXPECT_EQ(CurlHttp(otherHost.CertificateFile()).Fetch(WithToken(server.Url())).status, 0);
    // The certificate is trusted here, so what is left to refuse is the host it was issued for.
    EXPECT_EQ(CurlHttp(otherHost.CertificateFile()).Fetch(WithToken(otherHost.Url())).status, 0);
    // Checking the status alone would not do: the token must not have been sent before the
    // refusal.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(otherHost.Requests(), IsEmpty());

    server.SetReply({.body = "hello"});
    EXPECT_EQ(CurlHttp(server.CertificateFile()).Fetch(WithToken(server.Url())).body, "hello");
    EXPECT_EQ(server.Requests().at(0).authorization, "Bearer secret");
}

TEST_F(HttpTest, ARedirectIsNotFollowed) {
    LoopbackServer server("127.0.0.1");
    // Made without a host, this server can be reached by a client given no certificate, as the
    // owner test below shows, so a followed redirect would be recorded.
    LoopbackServer elsewhere;
    server.SetReply({.status = 302, .location = elsewhere.Url()});

    const HttpResponse response = CurlHttp(server.CertificateFile()).Fetch(WithToken(server.Url()));

    EXPECT_EQ(response.status, 302);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_F(HttpTest, AReplyOverFourMegabytesIsRefused) {
    LoopbackServer server("127.0.0.1");
    CurlHttp http(server.CertificateFile());

    server.SetReply({.body = std::string(4 * 1024 * 1024, 'x')});
    EXPECT_EQ(http.Fetch({server.Url()}).body.size(), 4 * 1024 * 1024);

    // One byte over the limit gives an empty body and status 0, not a shortened body that could
    // pass for a whole one.
    server.SetReply({.body = std::string(4 * 1024 * 1024 + 1, 'x')});
    const HttpResponse response = http.Fetch({server.Url()});
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.body, IsEmpty());
}

TEST_F(HttpTest, ARequestEndsBetweenFramesAndOnlyForALivingOwner) {
    LoopbackServer server;
    server.SetReply({.silent = true});
    CurlHttp http;
    std::vector<int> statuses;
    const auto note = [&](const HttpResponse& response) { statuses.push_back(response.status); };

    http.Send({server.Url()}, {Owner::Run(), note});
    // An empty entity stands for an owner that is not alive, so its callback must be dropped even
    // though the request finishes.
    http.Send({server.Url()}, {Entity(), note});
    http.Deliver();
    server.SetReply({.status = 500});
    // Waiting completes the transfers but runs no callback. That is left to Deliver, and the
    // second call to it shows that a response is handed over once.
    http.WaitForRequests();
    EXPECT_THAT(statuses, IsEmpty());

    http.Deliver();
    http.Deliver();
    EXPECT_THAT(statuses, ElementsAre(500));
}

TEST_F(HttpTest, QuittingDoesNotWaitForASilentServer) {
    LoopbackServer server;
    server.SetReply({.silent = true});
    // The optional lets the client be destroyed at a chosen moment, so that its destructor alone
    // is timed.
    std::optional<CurlHttp> http(std::in_place);
    http->Send({.url = server.Url(), .timeout = 600}, {Owner::Run(), [](const auto&) { FAIL(); }});
    // Well into the wait for the answer, where the transfer would look up only once a second.
    while (server.Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = std::chrono::steady_clock::now();
    http.reset();
    // A closing window is killed soon after.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
}

TEST(WebAddress, TellsLoopbackFromItsLookalikes) {
    for (const char* url : {"http://127.0.0.1:80", "http://127.8.9.1/x", "http://localhost", "http://[::1]:8"}) {
        EXPECT_TRUE(WebAddress::Parse(url).value().isLoopback) << url;
    }
    // The first is a domain name that merely begins like an address, and in the second localhost
    // is the user name before the real host.
    for (const char* url : {"http://127.0.0.1.example.com", "http://localhost@example.com", "http://10.0.0.1"}) {
        EXPECT_FALSE(WebAddress::Parse(url).value().isLoopback) << url;
    }
}

TEST_F(HttpTest, TheBrowserOpensOnlyWebAddresses) {
    // Launch only records, so the list holds exactly what Open let through.
    struct : Browser {
        void Launch(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    } browser;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "example.com", "ftp://a.b",
                            "https://a.b/ --flag", "https://example.com/terms?a=1&b=2"}) {
        browser.Open(url);
    }
    EXPECT_THAT(browser.opened, ElementsAre("https://example.com/terms?a=1&b=2"));
}

}  // namespace
