#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Standard Base64 (RFC 4648 alphabet with '=' padding, no line breaks), on OpenSSL.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // None unless the text is canonical Base64: whole groups of four, only the alphabet,
    // at most two '=' at the very end.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace platform
