#pragma once

#include <cstdint>
#include <string>

#include "foundation/services/Service.h"
#include "online/http/HttpFailedException.h"

namespace Glimmets {

// The log lines of a request service's default handlers.
void LogRequestSucceeded(const std::string& uri, std::int64_t responseTime);
void LogRequestFailed(const std::string& uri, const HttpFailedException& e,
                      std::int64_t responseTime);

// Base of a service that owns one backend path and handles its replies.
template <class T>
class HttpRequestService : public ServiceT<T> {
public:
    // The path, e.g. "/v2/user/profile"; set by the concrete service.
    std::string uri;

    virtual void OnSuccess(const std::string& /*responseJson*/, std::int64_t responseTime) {
        LogRequestSucceeded(uri, responseTime);
    }
    virtual void OnFailed(const HttpFailedException& e, std::int64_t responseTime) {
        LogRequestFailed(uri, e, responseTime);
    }
};

}  // namespace Glimmets
