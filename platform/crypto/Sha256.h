#pragma once

#include <string>
#include <string_view>

namespace platform {

// SHA-256 of text on OpenSSL, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

}  // namespace platform
