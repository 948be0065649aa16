/*
 * Fetches the device token, posts it as a form and reports the outcome to the log alone.
 * DeviceToken supplies the path, the form and the log texts, while this class supplies the client
 * and the callbacks.
 */
#include "online/user/UserDeviceTokenHttpRequestService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpClientService.h"
#include "online/server/DeviceToken.h"

namespace Glimmets {

void UserDeviceTokenHttpRequestService::Init() {
    uri = DeviceToken::kPath;
    if (ServiceLocator* locator = serviceLocator())
        httpClientService_ = locator->Get<HttpClientService>();
    SetDependencies({httpClientService_.Get()});
}

void UserDeviceTokenHttpRequestService::RequestDeviceTokenFromFCM() {
    // The token arrives through a callback and may be absent, which SendDeviceToken sorts out.
    DeviceToken::Request(
        *this, [this](const std::optional<std::string>& token) { SendDeviceToken(token); });
}

void UserDeviceTokenHttpRequestService::SendDeviceToken(const std::optional<std::string>& token) {
    std::optional<platform::FormFields> form = DeviceToken::FormOf(token);
    if (!form)
        return;
    SendRequest(httpClientService_.Get(), std::move(*form));
}

// The base handler is not called, so the reply's text is not logged from here.
void UserDeviceTokenHttpRequestService::OnSuccess(const std::string&, std::int64_t) {
    engine::Log::Info(DeviceToken::kSent);
}

void UserDeviceTokenHttpRequestService::OnFailed(const HttpFailedException&, std::int64_t) {
    engine::Log::Info(DeviceToken::kNotSent);
}

}  // namespace Glimmets
