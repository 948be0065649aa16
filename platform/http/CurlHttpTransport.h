#pragma once

#include <cstddef>
#include <memory>

#include "engine/MainThreadQueue.h"
#include "platform/http/HttpTransport.h"

namespace platform {

// HTTP over libcurl's multi interface on one worker thread: many requests in flight, completions
// posted to the main-thread queue. https always verifies the server's certificate.
class CurlHttpTransport final : public HttpTransport {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;

    struct Settings {
        // Marks the local development environment: plain http is then allowed to any host.
        // Otherwise only https is sent, or plain http to a loopback address.
        bool localEnvironment = false;
    };

    CurlHttpTransport(engine::MainThreadQueue& queue, Settings settings);
    // Stops the worker; requests still in flight are dropped without a completion.
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void Post(HttpRequest request, HttpCallback onComplete) override;

private:
    class Worker;

    engine::MainThreadQueue& queue_;
    Settings settings_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
