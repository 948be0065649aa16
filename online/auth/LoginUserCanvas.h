/*
 * Binds the shared form to the login input and its two events; the overrides are called from the
 * inherited Submit and failure listener.
 */
#pragma once

#include "foundation/events/FoundationEvents.h"
#include "online/auth/SignInForm.h"
#include "online/events/OnlineEvents.h"

namespace Glimmets {

// The e-mail login form: an address and a password.
class LoginUserCanvas
    : public SignInForm<LoginUserInput, LoginUserInputEnterEvent, LoginRequestFailedEvent> {
public:
    // Response code that selects kWrongPassword; other codes fall back to kLoginFailed.
    static constexpr int kWrongPasswordCode = 403;
    static constexpr const char* kWrongPassword = "Unvalid password.";
    static constexpr const char* kLoginFailed = "Something went wrong. Please try again.";

    engine::Ref<engine::TextInput> loginIdInput;
    engine::Ref<engine::TextInput> passwordInput;

    // Has to return none for valid input, as Submit fires the event only then.
    std::optional<std::string> Check(const LoginUserInput& input) const override;
    std::string FailureText(const HttpFailedException& e) const override;

protected:
    LoginUserInput ReadInput() const override;
};

}  // namespace Glimmets
