#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace devserver {

// Lower-case hex of cryptographically random bytes (tokens, salts, public ids).
std::string RandomHex(std::size_t bytes);

// SHA-256 of the salt and the password, in lower-case hex.
std::string HashPassword(std::string_view salt, std::string_view password);

// SHA-256 of a random token, in lower-case hex: what is kept of a token instead of the token.
std::string HashToken(std::string_view token);

// Compares two texts in time that does not depend on where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace devserver
