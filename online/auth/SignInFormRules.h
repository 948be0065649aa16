#pragma once

#include <cstddef>
#include <string>

namespace Glimmets {

// The field rules and texts shared by the e-mail login and register forms.
class SignInFormRules {
public:
    static constexpr const char* kEmptyFields = "Fields can not be empty";
    static constexpr const char* kShortUsername = "Username must be longer then 6 characters.";
    static constexpr const char* kInvalidMail = "Invalid mail address.";
    static constexpr const char* kShortPassword = "Password should be at least 8 characters.";
    static constexpr std::size_t kMinUsernameLength = 7;
    static constexpr std::size_t kMinPasswordLength = 8;

    // A lower-case address: local part, "@", dotted domain ending in two or more letters.
    static bool IsMailAddress(const std::string& text);
    // Characters of a UTF-8 text (code points, not bytes).
    static std::size_t CharacterCount(const std::string& text);
    static bool IsShortPassword(const std::string& password) {
        return CharacterCount(password) < kMinPasswordLength;
    }
};

}  // namespace Glimmets
