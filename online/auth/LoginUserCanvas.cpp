/*
 * Fills in the login-specific steps of the shared form: ReadInput collects the fields, Check vets
 * them before the event fires, and FailureText words a refused request.
 */
#include "online/auth/LoginUserCanvas.h"

#include "online/auth/SignInFormRules.h"

namespace Glimmets {

std::optional<std::string> LoginUserCanvas::Check(const LoginUserInput& input) const {
    // The first broken rule decides the message, so blank fields are reported as empty, not as a
    // bad address.
    if (input.loginID.empty() || input.password.empty())
        return SignInFormRules::kEmptyFields;
    if (!SignInFormRules::IsMailAddress(input.loginID))
        return SignInFormRules::kInvalidMail;
    if (SignInFormRules::IsShortPassword(input.password))
        return SignInFormRules::kShortPassword;
    return std::nullopt;
}

std::string LoginUserCanvas::FailureText(const HttpFailedException& e) const {
    return e.responseCode == kWrongPasswordCode ? kWrongPassword : kLoginFailed;
}

LoginUserInput LoginUserCanvas::ReadInput() const {
    return {TextOf(loginIdInput), TextOf(passwordInput)};
}

}  // namespace Glimmets
