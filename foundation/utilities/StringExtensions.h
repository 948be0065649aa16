#pragma once

#include <string>
#include <string_view>

namespace Glimmets {

struct StringExtensions {
    // Upper case by the en-US rules, whatever the device's language: ASCII letters and the
    // Latin-1 and Latin Extended-A lower-case letters of UTF-8 text.
    static std::string ToUpperWithCultureEnUS(std::string_view text);
    // True for text that is empty or holds only white space.
    static bool IsNullOrWhiteSpace(std::string_view text);
};

}  // namespace Glimmets
