#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// AES-256 in CBC mode with PKCS7 padding, on OpenSSL EVP. Strings hold raw bytes.
class AesCbc {
public:
    static constexpr std::size_t kKeyBytes = 32;
    static constexpr std::size_t kIvBytes = 16;

    // None when the key or IV has the wrong length.
    static std::optional<std::string> Encrypt(std::string_view plain, std::string_view key,
                                              std::string_view iv);
    // None when the key or IV has the wrong length, the cipher text is not whole blocks or its
    // padding is wrong (which is also how most wrong keys show).
    static std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key,
                                              std::string_view iv);
};

}  // namespace platform
