#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "online/http/HttpRequestService.h"

namespace Glimmets {

class HttpClientService;

// Sends the push-notification device token to "/v1/user/device", as the facade's device-token
// call does.
class UserDeviceTokenHttpRequestService
    : public HttpRequestService<UserDeviceTokenHttpRequestService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    // Asks the platform for the token and sends it.
    void RequestDeviceTokenFromFCM();
    // Sends nothing for no token or the platform's stand-in token.
    void SendDeviceToken(const std::optional<std::string>& token);

    void OnSuccess(const std::string& responseJson, std::int64_t responseTime) override;
    void OnFailed(const HttpFailedException& e, std::int64_t responseTime) override;

private:
    engine::Ref<HttpClientService> httpClientService_;
};

}  // namespace Glimmets
