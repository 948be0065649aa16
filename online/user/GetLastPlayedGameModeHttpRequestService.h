#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"
#include "online/http/HttpRequestService.h"

namespace Glimmets {

class HttpClientService;
class UserDataService;

// Asks the backend for the last played game mode; the reply is read and dropped (the profile
// carries the same value).
class GetLastPlayedGameModeHttpRequestService
    : public HttpRequestService<GetLastPlayedGameModeHttpRequestService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    // Posts an empty form.
    void RequestLastPlayedGameMode();

    // Logs, then reads the reply; throws Json::ParseError for one that is not the record.
    void OnSuccess(const std::string& responseJson, std::int64_t responseTime) override;

private:
    engine::Ref<UserDataService> userDataService_;
    engine::Ref<HttpClientService> httpClientService_;
};

}  // namespace Glimmets
