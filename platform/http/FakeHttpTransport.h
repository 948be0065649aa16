#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/MainThreadQueue.h"
#include "platform/http/HttpTransport.h"

namespace platform {

// A reply scripted for the fake transport.
struct FakeHttpReply {
    HttpOutcome outcome = HttpOutcome::Reply;
    int status = 200;
    std::string reason = "OK";
    std::string body{};
    double delaySeconds = 0;  // after the request; a time-out always takes the request's time-out
};

// Test double for HttpTransport: records every request and answers from scripted replies on
// an injected clock. A request without a scripted reply behaves like a server that never answers
// and times out after its time-out; a reply slower than the time-out becomes a time-out too.
// Used on the main thread only.
class FakeHttpTransport final : public HttpTransport {
public:
    // `now` gives the current time in seconds, normally the engine clock.
    FakeHttpTransport(engine::MainThreadQueue& queue, std::function<double()> now);

    void Post(HttpRequest request, HttpCallback onComplete) override;

    // Answers the next request whose URL ends with `urlSuffix` (empty matches every URL).
    // Replies are taken in the order they were scripted.
    void Script(std::string urlSuffix, FakeHttpReply reply);
    // Hands every completion whose time has come to the main-thread queue, earliest first.
    void Pump();

    const std::vector<HttpRequest>& Requests() const { return requests_; }
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Scripted {
        std::string urlSuffix;
        FakeHttpReply reply;
    };
    struct Pending {
        double due;
        std::uint64_t order;
        double posted;
        HttpResponse response;
        HttpCallback onComplete;
    };

    Pending Schedule(const HttpRequest& request, HttpCallback onComplete);

    engine::MainThreadQueue& queue_;
    std::function<double()> now_;
    std::vector<HttpRequest> requests_;
    std::vector<Scripted> scripted_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace platform
