#pragma once

#include "engine/Ref.h"
#include "foundation/events/FoundationEvents.h"
#include "foundation/services/Service.h"

namespace Glimmets {

class HttpClientService;
class UserDataService;

// Logs in again with given credentials.
class AuthService : public ServiceT<AuthService> {
public:
    void Init() override;
    void Begin() override { SetReady(); }

    // A login posting "u" and "p".
    void StartLoginProcess(const LoginUserInput& loginUserInput);

private:
    engine::Ref<HttpClientService> httpClientService_;
    engine::Ref<UserDataService> userDataService_;
};

}  // namespace Glimmets
