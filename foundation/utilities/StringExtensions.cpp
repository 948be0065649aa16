#include "foundation/utilities/StringExtensions.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cctype>

namespace Glimmets {

std::string StringExtensions::ToUpperWithCultureEnUS(std::string_view text) {
    static const icu::Locale enUS("en", "US");
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
    std::string upper;
    unicode.toUpper(enUS).toUTF8String(upper);
    return upper;
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace Glimmets
