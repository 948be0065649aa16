/*
 * Binds the shared form to the registration input and its two events; the overrides are called
 * from the inherited Submit and failure listener.
 */
#pragma once

#include "foundation/events/FoundationEvents.h"
#include "online/auth/SignInForm.h"
#include "online/events/OnlineEvents.h"

namespace Glimmets {

// The registration form: a user name, an address and a password.
class RegisterUserCanvas : public SignInForm<RegisterUserInput, RegisterUserInputEnterEvent,
                                             RegisterRequestFailedEvent> {
public:
    // These two response codes are told apart by FailureText; a code outside them shows
    // kRegisterFailed.
    static constexpr int kUsernameTakenCode = 401;
    static constexpr int kMailRefusedCode = 402;
    static constexpr const char* kUsernameTaken = "Username is already exist.";
    static constexpr const char* kMailRefused = "Invalid or existed mail address.";
    static constexpr const char* kRegisterFailed = "Something went wrong. Try again later.";

    // An unset input reads as empty text, so Check then answers with the empty-fields message.
    engine::Ref<engine::TextInput> userNameInput;
    engine::Ref<engine::TextInput> emailInput;
    engine::Ref<engine::TextInput> passwordInput;

    std::optional<std::string> Check(const RegisterUserInput& input) const override;
    std::string FailureText(const HttpFailedException& e) const override;

protected:
    RegisterUserInput ReadInput() const override;
};

}  // namespace Glimmets
