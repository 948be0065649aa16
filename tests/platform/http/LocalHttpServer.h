#pragma once

#include <httplib.h>

#include <string>
#include <thread>
#include <utility>

#include "tests/platform/TestSupport.h"

namespace platform::testing {

// A cpp-httplib server (plain or TLS) listening on a free loopback port on its own thread.
template <typename Server = httplib::Server>
class LocalHttpServer {
public:
    template <typename... Args>
    explicit LocalHttpServer(Args&&... args) : server_(std::forward<Args>(args)...) {}
    ~LocalHttpServer() {
        server_.stop();
        if (thread_.joinable())
            thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    Server& server() { return server_; }

    // Binds and serves; call after registering the handlers.
    bool Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            return false;
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        return WaitFor([this] { return server_.is_running(); });
    }

    int Port() const { return port_; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace platform::testing
