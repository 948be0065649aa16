/*
 * Holds the text checks behind the sign-in forms.
 */
#include "online/auth/SignInFormRules.h"

#include <regex>

namespace Glimmets {

bool SignInFormRules::IsMailAddress(const std::string& text) {
    static const std::regex pattern(R"(^[a-z0-9._%+-]+@[a-z0-9-]+(\.[a-z0-9-]+)*\.[a-z]{2,}$)");
    return std::regex_match(text, pattern);
}

std::size_t SignInFormRules::CharacterCount(const std::string& text) {
    std::size_t count = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9 and counts
    // once.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace Glimmets
