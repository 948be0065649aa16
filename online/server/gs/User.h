#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "online/http/HttpClientService.h"

namespace Glimmets {
class GameServerService;
}

namespace Glimmets::GS {

// Account calls: the device account's check, registration and login, the profile, the user
// name, feedback, chat and the push-notification device token.
class User {
public:
    explicit User(GameServerService& facade) : facade_(facade) {}

    // Checks the account; registers when it does not exist yet, otherwise logs in with the same
    // form.
    void RegisterOrLogin(const std::string& username, const std::string& password,
                         const std::string& email);
    void Register(platform::FormFields values);
    void Login(const std::string& username, const std::string& password, bool isFromRegister);
    void Login(platform::FormFields values, bool isFromRegister);

    void Profile(const std::string& id, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                 const engine::Object* owner = nullptr);
    void UpdateUsername(const std::string& newUsername, HttpSuccessCallback onSuccess,
                        HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void UserFeedback(int type, const std::string& feedback, HttpSuccessCallback onSuccess,
                      HttpFailureCallback onFailed, const engine::Object* owner = nullptr);
    void Chat(const std::string& msg, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
              const engine::Object* owner = nullptr);

    // Asks for the push-notification token and sends it.
    void RequestDeviceTokenFromFCM();
    void SendDeviceToken(const std::optional<std::string>& token);

private:
    void OnRegistered(const platform::FormFields& values, const std::string& reply,
                      std::int64_t responseTime);
    void OnRegisterFailed(const platform::FormFields& values, const HttpFailedException& e,
                          std::int64_t responseTime);
    void OnLoggedIn(const platform::FormFields& values, bool isFromRegister,
                    const std::string& reply, std::int64_t responseTime);
    void OnLoginFailed(const platform::FormFields& values, bool isFromRegister,
                       const HttpFailedException& e, std::int64_t responseTime);
    // Runs the next sign-in step after the pause of the failures so far.
    void RetrySignIn(std::function<void()> step);

    GameServerService& facade_;
    // Sign-in failures since the last stored session; sets the pause before the next try.
    int signInFailures_ = 0;
};

}  // namespace Glimmets::GS
