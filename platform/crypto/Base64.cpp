/*
 * Converts between raw bytes and Base64 text with OpenSSL's block functions. These work in whole
 * groups of four characters, so Decode first has PaddingOf check the text and then uses its count
 * to cut the surplus bytes.
 */
#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace platform {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// The number of '=' padding characters, or none when the text is not well-formed.
std::optional<std::size_t> PaddingOf(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    // When nothing but '=' is found, npos + 1 wraps to 0 and the whole text counts as padding:
    // "====" gives 4 and is refused, empty text gives 0.
    std::size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    if (padding > 2)
        return std::nullopt;
    std::string_view data = text.substr(0, text.size() - padding);
    // Refuses an '=' further in, and also the surrounding white space that EVP_DecodeBlock would
    // skip.
    if (!std::all_of(data.begin(), data.end(), IsAlphabet))
        return std::nullopt;
    return padding;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Three bytes become four characters, so this bound keeps the encoded length within int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3)) {
        throw std::length_error("Base64 input too large");
    }
    // The extra byte is for the NUL that EVP_EncodeBlock appends: 5 bytes need 4 * 2 + 1 = 9, and
    // the resize leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    auto padding = PaddingOf(text);
    if (!padding || text.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" yields 3, and taking off 2 leaves the 1
    // real byte.
    bytes.resize(static_cast<std::size_t>(written) - *padding);
    return bytes;
}

}  // namespace platform
