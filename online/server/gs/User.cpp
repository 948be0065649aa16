/*
 * Runs the account calls, above all the sign-in chain: an account check leads to registration or
 * login, and a successful reply counts only once the facade has stored it. Failed steps go through
 * RetrySignIn, whose counter is shared by registration and login and returns to 0 when a session
 * is stored. The form travels by value through the callbacks, so a retry sends the same fields.
 * The remaining calls post once, and apart from the device token they leave the reply to the
 * caller.
 */
#include "online/server/gs/User.h"

#include "engine/Log.h"
#include "foundation/services/ServiceLocator.h"
#include "online/auth/StoredSession.h"
#include "online/auth/UserAuthCanvasService.h"
#include "online/http/RetryPause.h"
#include "online/server/DeviceToken.h"
#include "online/server/GameServerService.h"

namespace Glimmets::GS {
namespace {

constexpr const char* kLogin = "/v1/user/login";

// Reached only as a retry step, after the backend has refused a login. If the locator or the
// service is missing, the error is logged and no further try is scheduled.
void StartDeviceAccount() {
    auto* locator = ServiceLocator::Instance();
    auto* canvas = locator ? locator->Get<UserAuthCanvasService>() : nullptr;
    if (!canvas) {
        engine::Log::Error("No UserAuthCanvasService to sign in the device account");
        return;
    }
    canvas->ByPassRegistrationWithDeviceID();
}

}  // namespace

void User::RegisterOrLogin(const std::string& username, const std::string& password,
                           const std::string& email) {
    // Each callback takes its own copy of the form, because the reply arrives after this method
    // has returned.
    platform::FormFields values{{"u", username}, {"p", password}, {"e", email}};
    facade_.Post(
        "/v1/user/checkEmail", values,
        [this, values](const std::string&, std::int64_t) {
            engine::Log::Info("Successfully username checked.");
            Register(values);
        },
        [this, values](const HttpFailedException&, std::int64_t) {
            engine::Log::Info("Username exists, try logging in.");
            // The flag is false because this login uses an account that already existed.
            Login(values, false);
        },
        &facade_);
}

void User::Register(platform::FormFields values) {
    facade_.Post(
        "/v1/user/register", values,
        [this, values](const std::string& reply, std::int64_t time) {
            OnRegistered(values, reply, time);
        },
        [this, values](const HttpFailedException& e, std::int64_t time) {
            OnRegisterFailed(values, e, time);
        },
        &facade_);
}

void User::Login(const std::string& username, const std::string& password, bool isFromRegister) {
    // This form has no "e" field, unlike the one that RegisterOrLogin builds.
    Login(platform::FormFields{{"u", username}, {"p", password}}, isFromRegister);
}

void User::Login(platform::FormFields values, bool isFromRegister) {
    facade_.Post(
        kLogin, values,
        [this, values, isFromRegister](const std::string& reply, std::int64_t time) {
            OnLoggedIn(values, isFromRegister, reply, time);
        },
        [this, values, isFromRegister](const HttpFailedException& e, std::int64_t time) {
            OnLoginFailed(values, isFromRegister, e, time);
        },
        &facade_);
}

void User::OnRegistered(const platform::FormFields& values, const std::string& reply,
                        std::int64_t responseTime) {
    engine::Log::Info("Successfully registered.");
    // A reply that cannot be read or stored counts as a failed sign-in, although the request
    // itself succeeded.
    if (facade_.SetUserAuthDataToPlayerPrefs(reply, values, true)) {
        signInFailures_ = 0;
        facade_.LogSignInEvent("register", 1, responseTime);
        return;
    }
    // The account exists now, so the next try is a login with the same form.
    facade_.LogSignInEvent("register", 0, responseTime);
    // The flag stays true, so the session is still stored as coming from a registration.
    RetrySignIn([this, values] { Login(values, true); });
}

void User::OnRegisterFailed(const platform::FormFields& values, const HttpFailedException& e,
                            std::int64_t responseTime) {
    engine::Log::Info("Failed to register.");
    facade_.LogSignInEvent("register", 0, responseTime);
    // Only a missing reply is retried. When the backend answers with a refusal, the same form is
    // not sent again and the chain stops here.
    if (e.responseCode == HttpFailedException::kNoReply)
        RetrySignIn([this, values] { Register(values); });
}

void User::OnLoggedIn(const platform::FormFields& values, bool isFromRegister,
                      const std::string& reply, std::int64_t responseTime) {
    engine::Log::Info("Successfully logged in.");
    if (facade_.SetUserAuthDataToPlayerPrefs(reply, values, isFromRegister)) {
        signInFailures_ = 0;
        facade_.LogSignInEvent("login", 1, responseTime);
        return;
    }
    facade_.LogSignInEvent("login", 0, responseTime);
    // Logs in again with the same form and flag, since the backend accepted them and only storing
    // the session failed.
    RetrySignIn([this, values, isFromRegister] { Login(values, isFromRegister); });
}

void User::OnLoginFailed(const platform::FormFields& values, bool isFromRegister,
                         const HttpFailedException& e, std::int64_t responseTime) {
    engine::Log::Info("Failed to login.");
    if (e.responseCode == HttpFailedException::kNoReply) {
        // No answer says nothing about the stored session: keep it and try again.
        RetrySignIn([this, values, isFromRegister] { Login(values, isFromRegister); });
    } else {
        // The backend answered and refused, so the stored session is dropped and the next step
        // starts from the device account instead of these values.
        StoredSession::Delete();
        RetrySignIn(StartDeviceAccount);
    }
    facade_.LogSignInEvent("login", 0, responseTime);
}

void User::RetrySignIn(std::function<void()> step) {
    // The post-increment passes the number of earlier failures: the first failure passes 0, the
    // second 1. If a registration gets no reply and the repeated one cannot be stored, they pass 0
    // and 1, because the count carries over between steps.
    ScheduleRetry(signInFailures_++, facade_, std::move(step));
}

void User::Profile(const std::string& id, HttpSuccessCallback onSuccess,
                   HttpFailureCallback onFailed, const engine::Object* owner) {
    // Here "u" carries the user id, whereas in the sign-in forms the same key carries the user
    // name.
    facade_.Post("/v2/user/profile", platform::FormFields{{"u", id}}, std::move(onSuccess),
                 std::move(onFailed), owner);
}

void User::UpdateUsername(const std::string& newUsername, HttpSuccessCallback onSuccess,
                          HttpFailureCallback onFailed, const engine::Object* owner) {
    facade_.Post("/v1/user/update/username", platform::FormFields{{"un", newUsername}},
                 std::move(onSuccess), std::move(onFailed), owner);
}

void User::UserFeedback(int type, const std::string& feedback, HttpSuccessCallback onSuccess,
                        HttpFailureCallback onFailed, const engine::Object* owner) {
    facade_.Post("/v1/user/feedback",
                 platform::FormFields{{"ft", std::to_string(type)}, {"d", feedback}},
                 std::move(onSuccess), std::move(onFailed), owner);
}

void User::Chat(const std::string& msg, HttpSuccessCallback onSuccess, HttpFailureCallback onFailed,
                const engine::Object* owner) {
    facade_.Post("/chat", platform::FormFields{{"msg", msg}}, std::move(onSuccess),
                 std::move(onFailed), owner);
}

// The token arrives later through the callback, which captures this object; the facade is passed
// along as the request's owner.
void User::RequestDeviceTokenFromFCM() {
    DeviceToken::Request(
        facade_, [this](const std::optional<std::string>& token) { SendDeviceToken(token); });
}

void User::SendDeviceToken(const std::optional<std::string>& token) {
    // FormOf decides whether there is something to send; without a form the call ends silently.
    std::optional<platform::FormFields> form = DeviceToken::FormOf(token);
    if (!form)
        return;
    // Either outcome is only logged, so a token that failed to send is not retried here.
    facade_.Post(
        DeviceToken::kPath, std::move(*form),
        [](const std::string&, std::int64_t) { engine::Log::Info(DeviceToken::kSent); },
        [](const HttpFailedException&, std::int64_t) { engine::Log::Info(DeviceToken::kNotSent); },
        &facade_);
}

}  // namespace Glimmets::GS
