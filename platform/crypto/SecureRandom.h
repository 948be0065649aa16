#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Cryptographically secure random bytes from OpenSSL.
class SecureRandom {
public:
    // None when the generator cannot deliver (it is then not seeded).
    static std::optional<std::string> Bytes(std::size_t count);
};

}  // namespace platform
