#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "foundation/events/FoundationEvents.h"
#include "online/http/HttpRequestService.h"

namespace Glimmets {

class HttpClientService;
class RegisterRequestFailedEvent;
class UserDeviceTokenHttpRequestService;

// Registers an account from the registration form's values: the stored session on success,
// RegisterRequestFailedEvent on failure. Each request keeps its own form.
class RegisterUserHttpRequestService : public HttpRequestService<RegisterUserHttpRequestService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    // Posts "u", "p" and "e".
    void RegisterUser(const RegisterUserInput& input);

    // Logs, then fires RegisterRequestFailedEvent.
    void OnFailed(const HttpFailedException& e, std::int64_t responseTime) override;

private:
    // Stores the session as a registration and sends the device token; a reply that cannot be
    // stored is reported as a failure.
    void OnRegistered(const platform::FormFields& form, const std::string& reply,
                      std::int64_t responseTime);
    void ReportFailure(const HttpFailedException& e);

    engine::Ref<HttpClientService> httpClientService_;
    engine::Ref<UserDeviceTokenHttpRequestService> deviceTokenService_;
    engine::Ref<RegisterRequestFailedEvent> registerRequestFailedEvent_;
};

}  // namespace Glimmets
