/*
 * Fills in the registration-specific steps of the shared form, from reading the three fields to
 * wording a refused request.
 */
#include "online/auth/RegisterUserCanvas.h"

#include "online/auth/SignInFormRules.h"

namespace Glimmets {

std::optional<std::string> RegisterUserCanvas::Check(const RegisterUserInput& input) const {
    if (input.userName.empty() || input.email.empty() || input.password.empty())
        return SignInFormRules::kEmptyFields;
    // Counts characters, not bytes. The minimum is 7, so a name of six characters is refused and
    // one of seven passes.
    if (SignInFormRules::CharacterCount(input.userName) < SignInFormRules::kMinUsernameLength)
        return SignInFormRules::kShortUsername;
    if (!SignInFormRules::IsMailAddress(input.email))
        return SignInFormRules::kInvalidMail;
    if (SignInFormRules::IsShortPassword(input.password))
        return SignInFormRules::kShortPassword;
    return std::nullopt;
}

std::string RegisterUserCanvas::FailureText(const HttpFailedException& e) const {
    // Only the two codes the user can act on get their own text; other failures share the general
    // one.
    switch (e.responseCode) {
        case kUsernameTakenCode:
            return kUsernameTaken;
        case kMailRefusedCode:
            return kMailRefused;
        default:
            return kRegisterFailed;
    }
}

RegisterUserInput RegisterUserCanvas::ReadInput() const {
    return {TextOf(userNameInput), TextOf(emailInput), TextOf(passwordInput)};
}

}  // namespace Glimmets
