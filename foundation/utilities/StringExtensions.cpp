/*
 * Helpers for UTF-8 text: upper-casing goes through an ICU string and back, while the other two
 * scan the bytes directly.
 */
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
    // The cast matters: isspace is undefined for negative char values other than EOF.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::size_t StringExtensions::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Lead bytes from 0xF0 start four-byte sequences, which need a surrogate pair in UTF-16.
        if ((byte & 0xC0) != 0x80)  // the first byte of each code point
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace Glimmets
