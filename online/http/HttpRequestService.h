#pragma once

#include <cstdint>
#include <string>

#include "foundation/services/Service.h"
#include "online/http/HttpClientService.h"
#include "online/http/HttpFailedException.h"

namespace Glimmets {

// The log lines of a request service's default handlers.
void LogRequestSucceeded(const std::string& uri, std::int64_t responseTime);
void LogRequestFailed(const std::string& uri, const HttpFailedException& e,
                      std::int64_t responseTime);
void LogNoHttpClient(const std::string& uri);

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

protected:
    // Posts the form to uri, answered by OnSuccess or OnFailed while this service lives.
    void SendRequest(HttpClientService* client, RequestParameters form) {
        if (!client)
            return LogNoHttpClient(uri);
        client->HttpClientRequestAsync(
            uri, std::move(form),
            [this](const std::string& reply, std::int64_t time) { OnSuccess(reply, time); },
            [this](const HttpFailedException& e, std::int64_t time) { OnFailed(e, time); }, this);
    }
};

}  // namespace Glimmets
