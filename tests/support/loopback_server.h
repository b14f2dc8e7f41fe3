#pragma once
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

namespace httplib {
class Server;
}

/// A real web server on a free loopback port. It gives every GET the same reply, and notes what it was asked.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string location;
        bool silent = false;  ///< Holds the connection open and says nothing.
    };

    struct Request {
        std::string target;  ///< The path and the query, as they were sent.
        std::string authorization;
    };

    /// With a `certifiedAddress` it speaks TLS, with a fresh self-signed certificate for that IP address.
    explicit LoopbackServer(const std::string& certifiedAddress = "");
    ~LoopbackServer();

    const std::string& Url() const { return url; }
    std::filesystem::path CertificateFile() const { return folder / "certificate.pem"; }

    void SetReply(Reply newReply);
    std::vector<Request> Requests();

private:
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    std::string url;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable replyChanged;
    Reply reply;
    std::vector<Request> requests;
};
