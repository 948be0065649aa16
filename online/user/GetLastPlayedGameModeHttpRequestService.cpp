/*
 * Posts an empty form for the last played mode and parses the answer without keeping it. Init has
 * to come before a request, because it fetches the client that the form is sent through.
 */
#include "online/user/GetLastPlayedGameModeHttpRequestService.h"

#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpClientService.h"
#include "online/protocol/Json.h"
#include "online/protocol/UserRecords.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void GetLastPlayedGameModeHttpRequestService::Init() {
    uri = "/v1/user/lastPlayedGameMode";
    if (ServiceLocator* locator = serviceLocator()) {
        userDataService_ = locator->Get<UserDataService>();
        httpClientService_ = locator->Get<HttpClientService>();
    }
    SetDependencies({userDataService_.Get(), httpClientService_.Get()});
}

void GetLastPlayedGameModeHttpRequestService::RequestLastPlayedGameMode() {
    SendRequest(httpClientService_.Get(), platform::FormFields{});
}

void GetLastPlayedGameModeHttpRequestService::OnSuccess(const std::string& responseJson,
                                                        std::int64_t responseTime) {
    // The base handler comes first, so it has dealt with the reply even when the parse below
    // throws.
    HttpRequestService::OnSuccess(responseJson, responseTime);
    Json::Parse<LastPlayedGameModeData>(responseJson);
}

}  // namespace Glimmets
