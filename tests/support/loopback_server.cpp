/*
 * Answers requests on the server's own threads with a reply that the test can change at any time.
 * One mutex guards the reply and the list of requests, which both sides use. A silent reply parks
 * its handler on the condition variable until SetReply brings one that is not silent.
 */
#include "support/loopback_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace {

// Pairs an OpenSSL object with the function that frees it.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::unique_ptr<httplib::Server> MakeTlsServer(const std::string& address, const std::filesystem::path& file) {
    constexpr long hour = 3600;
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const Owned<X509> owned(X509_new(), &X509_free);
    X509* certificate = owned.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago, so that it already holds on first use, until an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), hour);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    // Clients check an IP address against this extension, not against the common name "test".
    const Owned<X509_EXTENSION> subject(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), &X509_EXTENSION_free);
    X509_add_ext(certificate, subject.get(), -1);
    // Signing comes last, because the signature covers all the fields set above.
    X509_sign(certificate, key.get(), EVP_sha256());

    const Owned<BIO> output(BIO_new_file(file.c_str(), "w"), &BIO_vfree);
    PEM_write_bio_X509(output.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(const std::string& certifiedAddress) {
    const bool isSecure = !certifiedAddress.empty();
    server = isSecure ? MakeTlsServer(certifiedAddress, CertificateFile()) : std::make_unique<httplib::Server>();
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Noted before the wait, so that a test can see a request that is still being held.
        requests.push_back({request.target, request.get_header_value("Authorization")});
        // Waiting releases the mutex, so SetReply and Requests can still get in.
        replyChanged.wait(lock, [this] { return !reply.silent; });
        response.status = reply.status;
        response.set_content(reply.body, "application/json");
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    });
    // Binding before the thread starts makes the chosen port known for the URL.
    url = fmt::format("{}://127.0.0.1:{}", isSecure ? "https" : "http", server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The default reply is not silent, so this frees any held handler; otherwise the join could
    // wait on it for good.
    SetReply({});
    server->stop();
    thread.join();
}

void LoopbackServer::SetReply(Reply newReply) {
    const std::lock_guard lock(mutex);
    reply = std::move(newReply);
    replyChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() {
    const std::lock_guard lock(mutex);
    return requests;
}
