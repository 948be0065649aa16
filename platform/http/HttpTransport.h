#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;  // absolute
    // None sends no body at all; an empty list sends an empty form body. Pairs go out in order.
    std::optional<FormFields> form;
    HttpHeaders headers;
    std::chrono::milliseconds timeout{30000};  // for the whole exchange
};

enum class HttpOutcome {
    Reply,         // the server answered; status, reason and body are set
    TimedOut,      // no whole reply within the request's time-out
    NetworkError,  // name resolution, connection, TLS or transfer failure
    BodyTooLarge,  // the reply body exceeded the size limit
    BodyNotUtf8,   // the reply body is not valid UTF-8 text
    Refused,       // the request was not sent: a URL or header the transport does not allow
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Reply;
    int status = 0;
    std::string reason;
    std::string body;
    std::int64_t elapsedMilliseconds = 0;  // from sending until the reply or the failure
    std::string error;                     // what went wrong, for every outcome but Reply
};

using HttpCallback = std::function<void(HttpResponse)>;

// Sends HTTP POST requests. Every completion, success or failure, runs on the main thread
// through the main-thread queue, never inside Post itself.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Post(HttpRequest request, HttpCallback onComplete) = 0;
};

}  // namespace platform
