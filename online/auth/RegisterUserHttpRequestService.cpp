/*
 * Carries a registration from the form's values to a stored session. RegisterUser posts the form;
 * a reply goes to OnRegistered, which has GameServerService store it and then requests the device
 * token. A failed request and a reply that cannot be stored both end in ReportFailure, so the form
 * hears of either through one event.
 */
#include "online/auth/RegisterUserHttpRequestService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/events/OnlineEvents.h"
#include "online/http/HttpClientService.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDeviceTokenHttpRequestService.h"

namespace Glimmets {

void RegisterUserHttpRequestService::Init() {
    uri = "/v1/user/register";
    if (ServiceLocator* locator = serviceLocator()) {
        httpClientService_ = locator->Get<HttpClientService>();
        deviceTokenService_ = locator->Get<UserDeviceTokenHttpRequestService>();
        registerRequestFailedEvent_ = locator->Get<RegisterRequestFailedEvent>();
    }
    SetDependencies({httpClientService_.Get()});
}

void RegisterUserHttpRequestService::RegisterUser(const RegisterUserInput& input) {
    if (!httpClientService_)
        return LogNoHttpClient(uri);
    platform::FormFields form{{"u", input.userName}, {"p", input.password}, {"e", input.email}};
    // The callback holds its own copy of the form, because the credentials are needed again when
    // the reply is stored and the local may be gone by then.
    httpClientService_->HttpClientRequestAsync(
        uri, form,
        [this, form](const std::string& reply, std::int64_t time) {
            OnRegistered(form, reply, time);
        },
        [this](const HttpFailedException& e, std::int64_t time) { OnFailed(e, time); }, this);
}

void RegisterUserHttpRequestService::OnRegistered(const platform::FormFields& form,
                                                  const std::string& reply,
                                                  std::int64_t responseTime) {
    OnSuccess(reply, responseTime);
    GameServerService* facade = GameServerService::Instance();
    // The true marks the reply as a registration. Returning here also skips the device token,
    // which is requested only once the session is stored.
    if (!facade || !facade->SetUserAuthDataToPlayerPrefs(reply, form, true)) {
        engine::Log::Error("The registration reply could not be stored");
        return ReportFailure(HttpFailedException::NoReply());
    }
    if (deviceTokenService_)
        deviceTokenService_->RequestDeviceTokenFromFCM();
}

void RegisterUserHttpRequestService::OnFailed(const HttpFailedException& e,
                                              std::int64_t responseTime) {
    // The base handling has to be called by hand, as this override replaces it.
    HttpRequestService::OnFailed(e, responseTime);
    ReportFailure(e);
}

void RegisterUserHttpRequestService::ReportFailure(const HttpFailedException& e) {
    if (registerRequestFailedEvent_)
        registerRequestFailedEvent_->Fire(e);
}

}  // namespace Glimmets
