/*
 * Decodes text strictly as UTF-8, one code point at a time, and judges names by the result. Both
 * public checks go through PlainTextUnits, which yields a length or nothing, so malformed bytes
 * and forbidden characters are refused in the same way.
 */
#include "devserver/backend/NameRules.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace devserver {
namespace {

constexpr std::size_t kMaxUsernameUnits = 8;

// The next code point of well-formed UTF-8, advancing text; none when the bytes are malformed.
std::optional<char32_t> NextCodePoint(std::string_view& text) {
    // Text must hold at least one byte here; when decoding fails it is left unadvanced.
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t size = lead < 0x80                   ? 1
                             : lead >= 0xC2 && lead < 0xE0 ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
    if (size == 0 || text.size() < size)
        return std::nullopt;
    // Masks off the length bits of the lead byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    char32_t point = size == 1 ? lead : lead & (0x7F >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        point = (point << 6) | (next & 0x3F);
    }
    // Indexed by size, the lowest code point that needs that many bytes: E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[size] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(size);
    return point;
}

bool IsControlOrTurning(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) ||
           (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

// The length of plain text in UTF-16 units, or none when it is not plain text.
std::optional<std::size_t> PlainTextUnits(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) {
        auto point = NextCodePoint(text);
        if (!point || IsControlOrTurning(*point))
            return std::nullopt;
        // A code point above 0xFFFF takes a surrogate pair in UTF-16, so four emoji of one such
        // code point each make 8 units.
        units += *point > 0xFFFF ? 2 : 1;
    }
    return units;
}

}  // namespace

bool IsPlainText(std::string_view text) {
    return PlainTextUnits(text).has_value();
}

bool IsValidUsername(std::string_view name) {
    const auto units = PlainTextUnits(name);
    // An empty name has 0 units but is still refused, because all_of is true for an empty range.
    return units && *units <= kMaxUsernameUnits &&
           !std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; });
}

}  // namespace devserver
