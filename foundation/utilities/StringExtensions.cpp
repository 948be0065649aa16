#include "foundation/utilities/StringExtensions.h"

#include <cctype>

namespace Glimmets {
namespace {

char32_t UpperCodePoint(char32_t c) {
    if (c >= U'a' && c <= U'z')
        return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 32;  // à..þ except ÷
    if (c == 0xFF)
        return 0x178;  // ÿ
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs: even upper, odd lower, except the ranges shifted by one.
        bool shifted = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131)
            return U'I';  // dotless i
        if (shifted ? (c % 2 == 0) : (c % 2 == 1))
            return c - 1;
    }
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string StringExtensions::ToUpperWithCultureEnUS(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover the letters handled; everything else passes through unchanged.
        if (byte >= 0xC2 && byte <= 0xC5 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            char32_t c = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            AppendUtf8(out, UpperCodePoint(c));
            i += 2;
        } else {
            out += byte < 0x80 ? static_cast<char>(UpperCodePoint(byte)) : static_cast<char>(byte);
            ++i;
        }
    }
    return out;
}

bool StringExtensions::IsNullOrWhiteSpace(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace Glimmets
