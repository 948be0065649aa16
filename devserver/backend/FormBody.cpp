/*
 * Decodes a URL-encoded form body into a map of unique keys and hands out its values as text,
 * whole numbers or booleans. Parse does all the checks on the encoding, so the getters work on
 * unescaped UTF-8 and check only presence, length and format. Every failure is thrown as a Refused
 * with kBadRequest and a message that says what is wrong.
 */
#include "devserver/backend/FormBody.h"

#include <cstdint>

#include "devserver/Decimal.h"
#include "devserver/backend/Refused.h"

namespace devserver {
namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must lie inside the text. A missing or bad first digit gives -1, which
            // carries over to low, so one test covers each case. "%41" gives 4 * 16 + 1 = 65, the
            // letter A.
            int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
            int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
            if (low < 0)
                throw Refused(kBadRequest, "malformed form body: broken escape");
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Well-formed UTF-8 without overlong forms, surrogates or values above U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The leading bits of the first byte tell how many continuation bytes follow; -1 marks a
        // byte that cannot start a character.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra))
            return false;
        // The mask keeps the payload bits of the first byte: 0x1F, 0x0F or 0x07 for one, two or
        // three extra bytes. For C3 A9 that leaves 3, and the loop makes 3 * 64 + 41 = 233, which
        // is U+00E9.
        std::uint32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
        // A code below the minimum for its length is an overlong form: C0 80 decodes to 0, under
        // the 0x80 that two bytes must reach.
        if (code < kLowest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

FormBody FormBody::Parse(std::string_view body) {
    FormBody form;
    while (!body.empty()) {
        auto end = body.find('&');
        std::string_view pair = body.substr(0, end);
        // One trailing "&" is accepted, because the rest is then empty and the loop ends. In
        // "a=1&&b=2" the middle pair is empty and is refused.
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        auto equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0)
            throw Refused(kBadRequest, "malformed form body: a pair without a key or \"=\"");
        // Splitting comes before unescaping, so an escaped "&" or "=" stays part of the text. Only
        // the first "=" separates: "a=b=c" gives the value "b=c".
        std::string key = Unescape(pair.substr(0, equals));
        std::string value = Unescape(pair.substr(equals + 1));
        if (!IsUtf8(key) || !IsUtf8(value))
            throw Refused(kBadRequest, "malformed form body: text that is not UTF-8");
        if (!form.pairs_.emplace(key, std::move(value)).second)
            throw Refused(kBadRequest, "malformed form body: key \"" + key + "\" repeated");
    }
    return form;
}

// The reference points into the form and is valid only as long as the form lives.
const std::string& FormBody::Text(const std::string& key) const {
    auto it = pairs_.find(key);
    if (it == pairs_.end())
        throw Refused(kBadRequest, "missing form key \"" + key + "\"");
    return it->second;
}

const std::string& FormBody::Text(const std::string& key, std::size_t maxLength) const {
    const std::string& value = Text(key);
    // Counts bytes after unescaping, not characters, so "%C3%A9" has length 2.
    if (value.empty() || value.size() > maxLength)
        throw Refused(kBadRequest, "form key \"" + key + "\" must hold 1 to " +
                                       std::to_string(maxLength) + " bytes");
    return value;
}

// Spaces, a leading plus sign and values outside the range of int are refused along with other
// text.
int FormBody::Int(const std::string& key) const {
    auto value = ParseInt(Text(key));
    if (!value)
        throw Refused(kBadRequest, "form key \"" + key + "\" must be a whole number");
    return *value;
}

// Only the exact lower-case words count; "True" and "1" are refused instead of being read as
// false.
bool FormBody::Bool(const std::string& key) const {
    const std::string& value = Text(key);
    if (value != "true" && value != "false")
        throw Refused(kBadRequest, "form key \"" + key + "\" must be true or false");
    return value == "true";
}

}  // namespace devserver
