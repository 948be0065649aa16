/*
 * Declares the HTTP client and user data services as dependencies, and passes given credentials to
 * GameServerService. StartLoginProcess returns no outcome to its caller.
 */
#include "online/auth/AuthService.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/http/HttpClientService.h"
#include "online/server/GameServerService.h"
#include "online/user/UserDataService.h"

namespace Glimmets {

void AuthService::Init() {
    if (ServiceLocator* locator = serviceLocator()) {
        httpClientService_ = locator->Get<HttpClientService>();
        userDataService_ = locator->Get<UserDataService>();
    }
    SetDependencies({httpClientService_.Get(), userDataService_.Get()});
}

void AuthService::StartLoginProcess(const LoginUserInput& loginUserInput) {
    // This service is not among the declared dependencies, so it is looked up on each call and may
    // be absent.
    auto* facade = GameServerService::Instance();
    if (!facade) {
        engine::Log::Error("No GameServerService to log in");
        return;
    }
    facade->User_Login(loginUserInput.loginID, loginUserInput.password);
}

}  // namespace Glimmets
