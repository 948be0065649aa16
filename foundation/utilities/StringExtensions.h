#pragma once

#include <string>
#include <string_view>

namespace Glimmets {

struct StringExtensions {
    // Upper case of UTF-8 text by the en-US rules of Unicode's full case mapping, whatever the
    // device's language ("i" becomes "I", "ß" becomes "SS"); invalid bytes become U+FFFD.
    static std::string ToUpperWithCultureEnUS(std::string_view text);
    // True for text that is empty or holds only white space.
    static bool IsNullOrWhiteSpace(std::string_view text);
    // Length in UTF-16 code units of UTF-8 text: code points beyond U+FFFF count twice.
    static std::size_t Utf16Length(std::string_view text);
};

}  // namespace Glimmets
