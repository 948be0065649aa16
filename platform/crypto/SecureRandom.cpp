/*
 * Fills a string of the requested size from RAND_bytes, and gives none for a count beyond int,
 * which is what that function takes.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <climits>

namespace platform {

std::optional<std::string> SecureRandom::Bytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace platform
